#include "game/core/SecurityPlayerPrefs.h"

#include "game/core/GameData.h"

#include "engine/core/Log.h"
#include "engine/io/Crypto.h"
#include "engine/io/Files.h"
#include "engine/io/SettingsFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::Files;
namespace fs = std::filesystem;

namespace {

// Fixed secrets of these tests only; the game's own come from the secrets file.
const SecurityPlayerPrefs::Secrets testSecrets{
    "abcdefghijklmnopqrst0123456789",         // key passphrase, 30 characters
    "AbCdEfGhIjKlMnOpQrStUvWxYz0123456789Xy", // value passphrase, 38 characters
    "Sa1tBy8s",                               // 8-byte salt
};

class SecurityPlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = testing_support::ScratchFolder() / "preferences.json";
        SecurityPlayerPrefs::Init(testSecrets, file);
    }
    void TearDown() override { SecurityPlayerPrefs::Shutdown(); }

    // Simulates a restart: a fresh binding reads the file written by the last Save.
    void Reopen() { SecurityPlayerPrefs::Init(testSecrets, file); }

    // Lines the store logs while fn runs.
    template <typename Fn>
    std::vector<std::string> Lines(Fn fn)
    {
        std::vector<std::string> lines;
        engine::Log::SetSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
        fn();
        engine::Log::SetSink({});
        return lines;
    }

    fs::path file;
};

} // namespace

TEST_F(SecurityPlayerPrefsTest, RecordsMatchAnIndependentComputation)
{
    // Expected texts made with the openssl command line, K, V and S being the secrets above:
    //   salt for keys = base64 of `openssl kdf -keylen 16 -kdfopt digest:SHA1 -kdfopt pass:K
    //                   -kdfopt salt:S -kdfopt iter:1000 PBKDF2`          -> +THUQXVgxe/t/4Ojpoj0oQ==
    //   key | iv      = `openssl kdf -keylen 48 ... -kdfopt pass:V ...`, first 32 bytes | next 16
    //   stored key    = `echo -n "MyGold+THUQXVgxe/t/4Ojpoj0oQ==" | openssl md5`
    //   stored value  = `echo -n "120$(echo -n 120 | openssl md5 | cut -d' ' -f2)" |
    //                    openssl enc -aes-256-cbc -K key -iv iv -base64 -A`
    SecurityPlayerPrefs::SetInt("MyGold", 120);
    SecurityPlayerPrefs::SetBool("isBGM", true);
    auto* store = SecurityPlayerPrefs::Store();
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(SecurityPlayerPrefs::StoredKey("MyGold"), "31b796afe3830a43ae06aea5225f3e02");
    EXPECT_EQ(store->Get("31b796afe3830a43ae06aea5225f3e02"),
              "TqX7olMan3EBDjpmt4JJU0MejRv5k1Kq7z8/dvxwjQpWNdmMioFZ8K0lnXNEGr6r");
    EXPECT_EQ(store->Get("84c1dca86accd7bacb22021a7b8e487c"),
              "lGVBngNzQ6MNjZ1ITrJ0HcBDht8+yLI98naTeYzoer55L+jwLzFSyiqfo+0zwcwR");
    // The logical key never appears in the store.
    EXPECT_FALSE(store->Has("MyGold"));
    EXPECT_EQ(store->Size(), 2u);
}

TEST_F(SecurityPlayerPrefsTest, TypedValuesRoundTripThroughTheFile)
{
    SecurityPlayerPrefs::SetInt("int", -2147483647 - 1);
    SecurityPlayerPrefs::SetLong("long", 9007199254740993LL);
    SecurityPlayerPrefs::SetFloat("float", 0.1f);
    SecurityPlayerPrefs::SetFloat("big", -3.4e38f);
    SecurityPlayerPrefs::SetBool("yes", true);
    SecurityPlayerPrefs::SetBool("no", false);
    SecurityPlayerPrefs::SetString("text", "한국어 \"quoted\" 3102");
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    Reopen();

    EXPECT_EQ(SecurityPlayerPrefs::GetInt("int", 5), -2147483647 - 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("long", 5), 9007199254740993LL);
    EXPECT_EQ(SecurityPlayerPrefs::GetFloat("float", 5), 0.1f);
    EXPECT_EQ(SecurityPlayerPrefs::GetFloat("big", 5), -3.4e38f);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("yes", false));
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("no", true));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("text", "x"), "한국어 \"quoted\" 3102");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("yes", "x"), "True");

    // Absent keys, and an empty text that cannot be told from absent.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("never", 7), 7);
    SecurityPlayerPrefs::SetString("empty", "");
    EXPECT_EQ(SecurityPlayerPrefs::GetString("empty", "x"), "x");

    SecurityPlayerPrefs::DeleteKey("int");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("int", 5), 5);
    // DeleteAll also takes entries not written through the store's own format.
    SecurityPlayerPrefs::Store()->Set("written elsewhere", "x");
    SecurityPlayerPrefs::DeleteAll();
    EXPECT_EQ(SecurityPlayerPrefs::GetString("text", "gone"), "gone");
    EXPECT_EQ(SecurityPlayerPrefs::Store()->Size(), 0u);
}

TEST_F(SecurityPlayerPrefsTest, ValuesOfTheWrongTypeReadAsTheDefault)
{
    struct Case {
        const char* stored;
        std::optional<int> asInt;
        std::optional<bool> asBool;
        std::optional<float> asFloat;
    };
    const Case cases[] = {
        {"17", 17, {}, 17.0f},
        {" -3 ", -3, {}, -3.0f},
        {"+8", 8, {}, 8.0f},
        {"2.5", {}, {}, 2.5f},
        {"3000000000", {}, {}, 3e9f},
        {"FALSE", {}, false, {}},
        {" true", {}, true, {}},
        {"abc", {}, {}, {}},
        {"12abc", {}, {}, {}},
        {"+-1", {}, {}, {}},
    };
    for (const auto& c : cases) {
        SecurityPlayerPrefs::SetString("k", c.stored);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("k", 42), c.asInt.value_or(42)) << c.stored;
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("k", false), c.asBool.value_or(false)) << c.stored;
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("k", true), c.asBool.value_or(true)) << c.stored;
        EXPECT_EQ(SecurityPlayerPrefs::GetFloat("k", 9.5f), c.asFloat.value_or(9.5f)) << c.stored;
    }
    SecurityPlayerPrefs::SetString("k", "3000000000");
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("k", 1), 3000000000LL);
}

TEST_F(SecurityPlayerPrefsTest, TamperedValuesReadAsTheDefault)
{
    SecurityPlayerPrefs::SetInt("MyGold", 120);
    auto* store = SecurityPlayerPrefs::Store();
    const std::string key = SecurityPlayerPrefs::StoredKey("MyGold");
    const std::string good = *store->Get(key);

    std::vector<std::string> damaged;
    for (size_t i = 0; i < good.size() - 2; ++i) { // every character but the padding
        std::string copy = good;
        copy[i] = copy[i] == 'A' ? 'B' : 'A';
        damaged.push_back(copy);
    }
    damaged.push_back(good.substr(0, good.size() - 4));  // a block short: bad padding
    damaged.push_back(good.substr(0, 24));               // not whole blocks
    damaged.push_back("not base64 at all!");
    damaged.push_back(good + "\n");
    damaged.push_back(engine::Crypto::Base64Encode("plain 120"));
    // A record whose hash does not match its text: "999" with the hash of "120".
    damaged.push_back(*SecurityPlayerPrefs::Encrypt("999" + SecurityPlayerPrefs::MakeHash("120")));
    // Too short to hold a hash.
    damaged.push_back(*SecurityPlayerPrefs::Encrypt("short"));

    for (const auto& text : damaged) {
        store->Set(key, text);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1) << text;
    }
    store->Set(key, good);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), 120);
}

TEST_F(SecurityPlayerPrefsTest, OtherSecretsCannotReadTheStore)
{
    SecurityPlayerPrefs::SetString("CurrentStage", "12");
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    auto other = testSecrets;
    other.salt = "Sa1tBy8t";
    SecurityPlayerPrefs::Init(other, file);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("CurrentStage", "none"), "none");
    Reopen();
    EXPECT_EQ(SecurityPlayerPrefs::GetString("CurrentStage", "none"), "12");
}

TEST_F(SecurityPlayerPrefsTest, SurvivesAWriteCutOffAndACorruptFile)
{
    SecurityPlayerPrefs::SetInt("MyGold", 300);
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    const std::string saved = *Files::ReadBytes(file);

    // Cut off before the rename: a partial temporary file beside the good file.
    SecurityPlayerPrefs::SetInt("MyGold", 999);
    Files::WriteBytes(Files::TempPathFor(file), saved.substr(0, saved.size() / 2));
    Reopen();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 300);

    // The main file itself truncated or garbled: set aside, fresh start, defaults.
    for (const std::string& damage : {saved.substr(0, saved.size() / 2), std::string("\x01\x02garbage{{")}) {
        Files::WriteBytes(file, damage);
        Reopen();
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 0);
        ASSERT_TRUE(SecurityPlayerPrefs::Store()->SetAsidePath());
        EXPECT_EQ(Files::ReadBytes(*SecurityPlayerPrefs::Store()->SetAsidePath()), damage);
        // The fresh store works and saves.
        SecurityPlayerPrefs::SetInt("MyGold", 5);
        ASSERT_TRUE(SecurityPlayerPrefs::Save());
        Reopen();
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 5);
    }
}

TEST(SecurityPlayerPrefsSecrets, MissingSecretsLeaveTheStoreUnusable)
{
    const auto file = testing_support::ScratchFolder() / "preferences.json";
    engine::SettingsFile partial({{"store_passphrase", "p"}, {"store_salt", "s"}});
    EXPECT_FALSE(SecurityPlayerPrefs::Init(partial, file));
    EXPECT_FALSE(SecurityPlayerPrefs::IsReady());
    SecurityPlayerPrefs::SetInt("MyGold", 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 1), 1);
    EXPECT_FALSE(SecurityPlayerPrefs::Save());
    EXPECT_FALSE(Files::Exists(file));

    engine::SettingsFile full({{"store_passphrase", "p"}, {"store_key_passphrase", "k"}, {"store_salt", "s"}});
    EXPECT_TRUE(SecurityPlayerPrefs::Init(full, file));
    SecurityPlayerPrefs::SetInt("MyGold", 5);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 1), 5);
    SecurityPlayerPrefs::Shutdown();
}

TEST_F(SecurityPlayerPrefsTest, ADamagedValueIsNamedOnceButNeverShown)
{
    SecurityPlayerPrefs::SetInt("MyGold", 12345);
    SecurityPlayerPrefs::SetInt("MyStar", 7);
    auto* store = SecurityPlayerPrefs::Store();
    const std::string key = SecurityPlayerPrefs::StoredKey("MyGold");
    std::string stored = *store->Get(key);
    stored[5] = stored[5] == 'A' ? 'B' : 'A';
    store->Set(key, stored);
    const auto lines = Lines([] {
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", -1), -1);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyStar", -1), 7);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("\"MyGold\" is damaged"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("12345"), std::string::npos);
    EXPECT_EQ(lines[0].find(stored), std::string::npos);

    // At the next start the damage is counted before anything is read.
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    const auto atStart = Lines([this] { Reopen(); });
    ASSERT_EQ(atStart.size(), 1u);
    EXPECT_NE(atStart[0].find("1 of 2 stored values are damaged"), std::string::npos) << atStart[0];
}

TEST_F(SecurityPlayerPrefsTest, AStoreUnderOtherSecretsGivesOneClearLine)
{
    for (const char* k : {"MyGold", "MyStar", "CurrentStage"})
        SecurityPlayerPrefs::SetInt(k, 3);
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    auto other = testSecrets;
    other.valuePassphrase += "changed";
    const auto lines = Lines([&] {
        SecurityPlayerPrefs::Init(other, file);
        for (const char* k : {"MyGold", "MyStar", "CurrentStage"})
            EXPECT_EQ(SecurityPlayerPrefs::GetInt(k, -1), -1);
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("none of the 3 values"), std::string::npos) << lines[0];
}

TEST_F(SecurityPlayerPrefsTest, AFailedSaveIsReportedKeptInMemoryAndTriedAgain)
{
    GameData data;
    data.MyGold = 4321;
    data.MyItemCnt = {1, 2, 3};
    data.BestStartData = "32";
    ASSERT_TRUE(data.SaveData_PlayerPrefs());
    // The write cannot happen: a folder sits where its temporary file goes.
    fs::create_directories(Files::TempPathFor(file));
    data.MyGold = 5000;
    EXPECT_FALSE(data.SaveData_PlayerPrefs());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 5000);
    SecurityPlayerPrefs::SetInt("MyStar", 9);
    EXPECT_FALSE(SecurityPlayerPrefs::Save());

    fs::remove(Files::TempPathFor(file));
    ASSERT_TRUE(SecurityPlayerPrefs::Save());
    Reopen();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 5000);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyStar", 0), 9);
}

TEST_F(SecurityPlayerPrefsTest, OversizedValuesAreRefused)
{
    const std::string huge(SecurityPlayerPrefs::MaxValueBytes, 'x');
    const auto lines = Lines([&] { SecurityPlayerPrefs::SetString("BestStartData", huge); });
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", "none"), "none");
    SecurityPlayerPrefs::Store()->Set(SecurityPlayerPrefs::StoredKey("BestStartData"), huge + huge);
    EXPECT_EQ(SecurityPlayerPrefs::GetString("BestStartData", "none"), "none");
}
