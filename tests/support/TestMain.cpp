#include "engine/device/AppInfo.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Draw and play without a screen or sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The services' stand-ins keep their state in the data folder: never the player's own.
    setenv("XDG_DATA_HOME", THREEMATCH_TEST_OUT "/data", 1);
    // No test depends on the machine's network; those that need one say so.
    engine::AppInfo::SetNetworkReachableOverride(false);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
