#include "engine/device/XdgUrlOpener.h"
#include "engine/io/Files.h"

#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

using engine::Files;
namespace fs = std::filesystem;

TEST(XdgUrlOpener, PassesTheLinkAsOneArgumentWithoutAShell)
{
    // A stand-in xdg-open first on PATH that writes down the arguments it was given.
    const fs::path dir = testing_support::ScratchFolder();
    const fs::path record = dir / "args.txt";
    const fs::path script = dir / "xdg-open";
    Files::WriteText(script, "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" + record.string() + ".part\"\nmv \"" +
                                 record.string() + ".part\" \"" + record.string() + "\"\n");
    fs::permissions(script, fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

    // Shell syntax in a link must arrive as plain text.
    const std::string url = "https://example.org/a?b=1&c=$(touch " + (dir / "pwned").string() + ");d";
    engine::XdgUrlOpener opener;
    EXPECT_TRUE(opener.Open(url));

    // The handler runs detached; give it a moment to write.
    for(int i = 0; i < 200 && !Files::Exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    setenv("PATH", oldPath.c_str(), 1);
    EXPECT_EQ(Files::ReadText(record), "1|" + url + "|");
    EXPECT_FALSE(Files::Exists(dir / "pwned"));
}
