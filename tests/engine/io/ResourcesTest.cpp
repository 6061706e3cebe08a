/*
 * Checks that Resources reads files relative to its root and refuses paths that lead elsewhere,
 * whether by their text or through a symlink. The fixture builds a scratch tree with a res folder
 * as the root and a real file beside it, so a refusal can't be mistaken for a missing file. The
 * root is shared static state, so the fixture saves it, swaps it and puts it back after each test.
 */
#include "engine/io/Files.h"
#include "engine/io/Resources.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

using engine::Files;
using engine::Resources;
namespace fs = std::filesystem;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        base = testing_support::ScratchFolder();
        root = base / "res";
        fs::create_directories(root / "Data" / "Stage");
        Files::WriteBytes(root / "Data" / "Stage" / "12", std::string("PK\x03\x04zip", 7));
        // Three bytes of UTF-8 byte order mark come before the braces; ReadText has to drop them
        // and return just {}.
        Files::WriteText(root / "bom.json", "\xEF\xBB\xBF{}");
        Files::WriteText(base / "outside.txt", "secret");
        oldRoot = Resources::Root();
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot(oldRoot); }

    fs::path base, root, oldRoot;
};

} // namespace

TEST_F(ResourcesTest, ReadsByRelativePath)
{
    EXPECT_EQ(Resources::ReadBytes("Data/Stage/12"), std::string("PK\x03\x04zip", 7));
    EXPECT_TRUE(Resources::Exists("Data/Stage/12"));
    EXPECT_EQ(Resources::ReadText("bom.json"), "{}");
    // A folder, a missing file: none.
    EXPECT_FALSE(Resources::Exists("Data/Stage"));
    EXPECT_FALSE(Resources::ReadBytes("Data/Stage"));
    EXPECT_FALSE(Resources::ReadBytes("Data/Stage/13"));
    // A ".." that stays inside is harmless in the file system but still refused.
    EXPECT_FALSE(Resources::ReadBytes("Data/../Data/Stage/12"));
}

TEST_F(ResourcesTest, PathsLeavingTheRootAreRefused)
{
    const std::string outside = (base / "outside.txt").string();
    // Climbing out directly, climbing out through an existing folder, absolute paths and the empty
    // path.
    const std::string refused[] = {"../outside.txt", "Data/../../outside.txt", outside, "/etc/passwd", "", "./../outside.txt"};
    for(const auto& path : refused) {
        EXPECT_FALSE(Resources::ReadBytes(path)) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
    }
}

TEST_F(ResourcesTest, SymlinkLeavingTheRootIsRefused)
{
    fs::create_symlink(base / "outside.txt", root / "link.txt");
    // A linked folder in the middle of a path has to be caught as well as a linked file at its
    // end.
    fs::create_directory_symlink(base, root / "up");
    fs::create_symlink(root / "Data" / "Stage" / "12", root / "inside-link");
    EXPECT_FALSE(Resources::ReadBytes("link.txt"));
    EXPECT_FALSE(Resources::ReadBytes("up/outside.txt"));
    // A link that stays inside the root is fine.
    EXPECT_TRUE(Resources::ReadBytes("inside-link"));
}
