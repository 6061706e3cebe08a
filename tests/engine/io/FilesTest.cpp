/*
 * Exercises file access in a scratch folder: text and raw bytes, listing, moving, removing and
 * whole-file replacement, along with UTF-8 and path separator helpers. Failures are expected as
 * false or empty results, so the tests check return values instead of catching exceptions.
 */
#include "engine/io/Files.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using engine::Files;
namespace fs = std::filesystem;

TEST(Files, TextAndFoldersRoundTrip)
{
    const fs::path dir = testing_support::ScratchFolder();
    const fs::path nested = dir / "a" / "b";
    ASSERT_TRUE(Files::CreateFolders(nested));
    EXPECT_TRUE(Files::IsFolder(nested));

    const std::string text = "한국어 текст عربى\n";
    ASSERT_TRUE(Files::WriteText(nested / "t.txt", text));
    ASSERT_TRUE(Files::WriteText(nested / "t.txt", text)); // replaces, never appends
    EXPECT_EQ(Files::ReadText(nested / "t.txt"), text);
    ASSERT_TRUE(Files::WriteText(nested / "bom.txt", "\xEF\xBB\xBFhi"));
    EXPECT_EQ(Files::ReadText(nested / "bom.txt"), "hi");
    // The byte order mark takes three bytes and "hi" two. ReadText drops the mark, while ReadBytes
    // returns the file as stored.
    EXPECT_EQ(Files::ReadBytes(nested / "bom.txt")->size(), 5u);

    // The names come back sorted, although t.txt was written first.
    EXPECT_EQ(Files::List(nested), (std::vector<std::string>{"bom.txt", "t.txt"}));
    EXPECT_TRUE(Files::Move(nested / "t.txt", nested / "u.txt"));
    EXPECT_FALSE(Files::Exists(nested / "t.txt"));
    EXPECT_TRUE(Files::Remove(nested / "u.txt"));
    EXPECT_FALSE(Files::Exists(nested / "u.txt"));

    EXPECT_FALSE(Files::ReadText(dir / "missing.txt"));
    // Writing does not create missing parent folders; CreateFolders has to come first.
    EXPECT_FALSE(Files::WriteText(dir / "no" / "such" / "folder.txt", "x"));
    EXPECT_TRUE(Files::List(dir / "missing").empty());
}

TEST(Files, AtomicWriteReplacesWholeAndLeavesNoTemp)
{
    const fs::path dir = testing_support::ScratchFolder();
    const fs::path target = dir / "store.json";
    ASSERT_TRUE(Files::WriteAtomic(target, "first"));
    ASSERT_TRUE(Files::WriteAtomic(target, "second"));
    EXPECT_EQ(Files::ReadBytes(target), "second");
    // The temporary name is asked from Files itself, so the check looks at the very path the write
    // would use.
    EXPECT_FALSE(Files::Exists(Files::TempPathFor(target)));
    // A write into a missing folder fails and leaves nothing behind.
    EXPECT_FALSE(Files::WriteAtomic(dir / "none" / "x", "data"));
}

// Sequences are refused for their meaning as well as their shape: C0 AF is built like a two-byte
// character but spells '/', which fits in one byte.
TEST(Files, Utf8Validation)
{
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},            // é
        {"\xE2\x82\xAC", true},        // €
        {"\xF0\x9F\x98\x80", true},    // emoji
        {"\xC3", false},               // cut short
        {"\xE2\x82", false},
        {"\xC0\xAF", false},           // overlong '/'
        {"\xED\xA0\x80", false},       // surrogate
        {"\xF4\x90\x80\x80", false},   // past U+10FFFF
        {"\x80", false},               // lone continuation
        {"\xFF", false},
    };
    for(const auto& [text, valid] : cases)
        EXPECT_EQ(Files::IsValidUtf8(text), valid) << testing::PrintToString(text);
    EXPECT_EQ(Files::NormaliseSeparators("Assets\\Data/Stage\\A"), "Assets/Data/Stage/A");
}
