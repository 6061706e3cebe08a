/*
 * Checks that SettingsFile loads a JSON object and hands out its text values by key, from a given
 * path or from a path named in an environment variable. Failure is reported as an empty result at
 * both levels: no settings for a bad file, no value for a bad key.
 */
#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Files;
using engine::SettingsFile;

TEST(SettingsFile, ReadsTextSettingsAndSkipsOthers)
{
    const auto path = testing_support::ScratchFolder() / "secrets.json";
    Files::WriteText(path, R"({"zip_password": "pw1", "store_salt": "salty", "count": 3, "nested": {}})");
    auto settings = SettingsFile::Load(path);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Get("zip_password"), "pw1");
    EXPECT_EQ(settings->Get("store_salt"), "salty");
    // The number 3 is not converted to the text "3"; an entry that isn't text counts as absent.
    EXPECT_FALSE(settings->Has("count"));
    EXPECT_FALSE(settings->Get("nested"));
    EXPECT_FALSE(settings->Get("missing"));
}

TEST(SettingsFile, MissingOrMalformedFileGivesNone)
{
    const auto dir = testing_support::ScratchFolder();
    EXPECT_FALSE(SettingsFile::Load(dir / "absent.json"));
    Files::WriteText(dir / "broken.json", "{\"zip_password\": ");
    EXPECT_FALSE(SettingsFile::Load(dir / "broken.json"));
    // This parses as JSON, but the top level has to be an object.
    Files::WriteText(dir / "array.json", "[\"pw\"]");
    EXPECT_FALSE(SettingsFile::Load(dir / "array.json"));
}

TEST(SettingsFile, FromEnvironmentFollowsTheVariable)
{
    const auto path = testing_support::ScratchFolder() / "s.json";
    Files::WriteText(path, R"({"store_passphrase": "p"})");
    // The environment belongs to the whole process, so the variable is removed again below, which
    // also sets up the unset case.
    setenv("THREEMATCH_TEST_SETTINGS", path.c_str(), 1);
    auto settings = SettingsFile::FromEnvironment("THREEMATCH_TEST_SETTINGS");
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->Get("store_passphrase"), "p");
    unsetenv("THREEMATCH_TEST_SETTINGS");
    EXPECT_FALSE(SettingsFile::FromEnvironment("THREEMATCH_TEST_SETTINGS"));
}
