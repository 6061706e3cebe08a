#include "engine/io/Files.h"
#include "engine/io/PreferenceFile.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using engine::Files;
using engine::PreferenceFile;
namespace fs = std::filesystem;

namespace {

class PreferenceFileTest : public ::testing::Test {
protected:
    void SetUp() override { path = testing_support::ScratchFolder() / "prefs" / "store.json"; }

    // A store saved with two keys, the state every damage case starts from.
    void SaveGoodStore()
    {
        PreferenceFile store(path);
        store.Set("coins", "120");
        store.Set("name", "Ünïcode \"quoted\"\n");
        ASSERT_TRUE(store.Save());
    }

    fs::path path;
};

} // namespace

TEST_F(PreferenceFileTest, ValuesSurviveReopening)
{
    SaveGoodStore();
    PreferenceFile store(path);
    EXPECT_EQ(store.Get("coins"), "120");
    EXPECT_EQ(store.Get("name"), "Ünïcode \"quoted\"\n");
    EXPECT_FALSE(store.Has("missing"));

    EXPECT_TRUE(store.Delete("coins"));
    EXPECT_FALSE(store.Delete("coins"));
    store.Set("", "empty key");
    ASSERT_TRUE(store.Save());

    PreferenceFile again(path);
    EXPECT_FALSE(again.Has("coins"));
    EXPECT_EQ(again.Get(""), "empty key");
    EXPECT_EQ(again.Size(), 2u);

    again.Clear();
    ASSERT_TRUE(again.Save());
    EXPECT_EQ(PreferenceFile(path).Size(), 0u);
}

TEST_F(PreferenceFileTest, UnsavedChangesAreNotOnDisk)
{
    SaveGoodStore();
    {
        PreferenceFile store(path);
        store.Set("coins", "999");
    }
    EXPECT_EQ(PreferenceFile(path).Get("coins"), "120");
}

TEST_F(PreferenceFileTest, RefusesTextThatIsNotUtf8)
{
    PreferenceFile store(path);
    EXPECT_FALSE(store.Set("k", "\xFF\xFE"));
    EXPECT_FALSE(store.Set("\xC3", "v"));
    EXPECT_EQ(store.Size(), 0u);
    EXPECT_TRUE(store.Save());
}

TEST_F(PreferenceFileTest, WriteCutOffBeforeRenameKeepsTheOldFile)
{
    SaveGoodStore();
    // What a crash mid-save leaves: half a temporary file beside the intact store.
    Files::WriteBytes(Files::TempPathFor(path), "{\"coins\": \"5");
    PreferenceFile store(path);
    EXPECT_EQ(store.Get("coins"), "120");
    EXPECT_FALSE(store.SetAsidePath());
    EXPECT_FALSE(Files::Exists(Files::TempPathFor(path)));
}

TEST_F(PreferenceFileTest, DamagedFileIsSetAsideAndStoreStartsFresh)
{
    const std::string damage[] = {
        "",                                // emptied
        "{\n\t\"coins\": \"120\",\n\t\"na", // cut off half way
        "\x00\x13\x88garbage\xFF",         // garbled
        "[\"not\", \"an\", \"object\"]",
        "{\"coins\": 120}",                // a value that is not text
        std::string(PreferenceFile::MaxFileBytes + 1, ' '), // larger than any store
        std::string(100, '[') + std::string(100, ']'),      // nested past any store
    };
    for(const auto& content : damage) {
        SaveGoodStore();
        Files::WriteBytes(path, content);
        PreferenceFile store(path);
        EXPECT_EQ(store.Size(), 0u) << testing::PrintToString(content);
        ASSERT_TRUE(store.SetAsidePath()) << testing::PrintToString(content);
        // The damaged bytes are kept for inspection, not deleted.
        EXPECT_EQ(Files::ReadBytes(*store.SetAsidePath()), content);
        EXPECT_FALSE(Files::Exists(path));

        store.Set("coins", "7");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(PreferenceFile(path).Get("coins"), "7");
    }
}

TEST_F(PreferenceFileTest, AFileThatCannotBeOpenedIsNeitherMovedNorWrittenOver)
{
    SaveGoodStore();
    const fs::path kept = path.string() + ".kept";
    fs::rename(path, kept);
    // Something that exists under the name but cannot be read as a file.
    fs::create_directories(path);
    {
        PreferenceFile store(path);
        EXPECT_EQ(store.Size(), 0u);
        EXPECT_TRUE(store.Unread());
        EXPECT_FALSE(store.SetAsidePath());
        store.Set("gems", "5");
        EXPECT_FALSE(store.Save());
        EXPECT_TRUE(Files::IsFolder(path));

        // Once it reads again, the next save keeps what it holds and adds what changed since.
        fs::remove(path);
        fs::rename(kept, path);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(store.Unread());
    }
    PreferenceFile again(path);
    EXPECT_EQ(again.Get("coins"), "120");
    EXPECT_EQ(again.Get("gems"), "5");
}
