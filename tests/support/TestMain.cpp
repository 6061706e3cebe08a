#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    // Draw and play without a screen or sound card.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
