/*
 * Gives the running test a folder named after it; one entry point empties it, the other keeps its
 * contents.
 */
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

namespace {

std::filesystem::path FolderOfTest()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    // Parameterised tests have slashes in their names, which would nest folders:
    // "Sizes/Grid.Fits/0" becomes "Sizes_Grid.Fits_0".
    for(char& c : name)
        if(c == '/')
            c = '_';
    return std::filesystem::path(THREEMATCH_TEST_OUT) / "scratch" / name;
}

} // namespace

std::filesystem::path ScratchFolder()
{
    const std::filesystem::path folder = FolderOfTest();
    // A folder that does not exist yet is no error here.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

std::filesystem::path TestOutputFolder()
{
    const std::filesystem::path folder = FolderOfTest();
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace testing_support
