/*
 * Checks the static Device services: which links are handed to the URL opener, how a quit request
 * is raised and seen by the engine, and where the data folder ends up. All of this is state of the
 * process, so each test puts back what it changed. For the folder, the tests set environment
 * variables or pass arguments and then ask Device for the result.
 */
#include "engine/device/Device.h"
#include "engine/device/RecordingUrlOpener.h"

#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::Device;
using engine::RecordingUrlOpener;
namespace fs = std::filesystem;

TEST(Device, OpenURLHandsOnOnlyWebAndMailLinks)
{
    auto recorder = std::make_unique<RecordingUrlOpener>();
    // Ownership moves into Device on the next line, so a plain pointer is kept to read the record.
    // It is valid until the previous opener is put back at the end.
    RecordingUrlOpener* record = recorder.get();
    auto previous = Device::SetUrlOpener(std::move(recorder));

    EXPECT_TRUE(Device::OpenURL("https://example.org/privacy"));
    EXPECT_TRUE(Device::OpenURL("mailto:help@example.org?subject=Hello%20there"));
    // Refused for their scheme, for not being a link at all, or for a space or line break inside
    // an otherwise good web address.
    const char* refused[] = {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://a b", "http://x\n-y", ""};
    for(const char* url : refused)
        EXPECT_FALSE(Device::OpenURL(url)) << url;
    // The recorder must have seen the two accepted links unchanged and in order, so a refused one
    // was not passed on either.
    EXPECT_EQ(record->Opened(),
              (std::vector<std::string>{"https://example.org/privacy", "mailto:help@example.org?subject=Hello%20there"}));

    Device::SetUrlOpener(std::move(previous));
}

TEST(Device, QuitIsARequestTheLoopReads)
{
    // The request is a flag that outlives a test, so it is cleared first to start from a known
    // state.
    Device::ClearQuit();
    EXPECT_FALSE(Device::IsQuitRequested());
    Device::Quit();
    EXPECT_TRUE(Device::IsQuitRequested());
    Device::ClearQuit();
    EXPECT_FALSE(Device::IsQuitRequested());

    // With an engine running, the request reaches its loop.
    EngineHarness harness;
    Device::Quit();
    EXPECT_TRUE(harness.Engine().QuitRequested());
    Device::ClearQuit();
}

TEST(Device, DataFolderFromEnvironmentAndArguments)
{
    const fs::path dir = testing_support::ScratchFolder();
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // Copied into a string because the pointer from getenv may stop being valid once setenv
    // changes the variable.
    const std::string savedXdg = oldXdg ? oldXdg : "";
    const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    setenv("XDG_DATA_HOME", (dir / "xdg").c_str(), 1);
    // Drops the folder chosen so far, so that the next DataFolder call works from the variables
    // just set.
    Device::ResetDataFolder();
    EXPECT_EQ(Device::DataFolder(), dir / "xdg" / "threematch");
    // Asking for the folder also creates it, along with the missing xdg folder above.
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "threematch"));

    // A relative XDG value is ignored in favour of the home folder.
    setenv("XDG_DATA_HOME", "relative", 1);
    setenv("HOME", (dir / "home").c_str(), 1);
    Device::ResetDataFolder();
    EXPECT_EQ(Device::DataFolder(), dir / "home" / ".local" / "share" / "threematch");

    const std::string spaced = (dir / "given one").string();
    // The value may be its own argument, and a space within it does not split the path.
    const char* argvSpaced[] = {"game", "--data-dir", spaced.c_str()};
    EXPECT_TRUE(Device::ApplyArguments(3, argvSpaced));
    EXPECT_EQ(Device::DataFolder(), fs::path(spaced));
    const std::string joined = "--data-dir=" + (dir / "joined").string();
    // The joined form with an equals sign works too, also when it follows another option.
    const char* argvJoined[] = {"game", "--editor", joined.c_str()};
    EXPECT_TRUE(Device::ApplyArguments(3, argvJoined));
    EXPECT_EQ(Device::DataFolder(), dir / "joined");
    // The option comes last with no value after it, so the arguments are reported as bad.
    const char* argvNone[] = {"game", "--data-dir"};
    EXPECT_FALSE(Device::ApplyArguments(2, argvNone));

    // oldXdg now serves just to tell whether the variable was set. If it was not, it is removed
    // again, as an empty value is not the same as none.
    if(oldXdg)
        setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    setenv("HOME", savedHome.c_str(), 1);
    Device::ResetDataFolder();
}
