#include "tests/support/GameScreenshot.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

// The game binary draws frames off screen and saves the last one when asked, without a display.
TEST(ScreenshotCommand, WritesThePngOfTheLastFrame)
{
    if (!std::filesystem::exists("threematch"))
        GTEST_SKIP() << "the game binary is built with the whole build";
    auto shot = testing_support::ScratchFolder() / "shot.png";
    SDL_Surface* image = testing_support::RunGameScreenshot("--frames 5 --size 180x320", shot);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->w, 180);
    EXPECT_EQ(image->h, 320);
    // Something is drawn over the clear colour.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < image->h; y += 2)
        for (int x = 0; x < image->w; x += 2)
            colours.insert(static_cast<const std::uint32_t*>(image->pixels)[y * image->pitch / 4 + x]);
    EXPECT_GT(colours.size(), 10u);
    SDL_FreeSurface(image);

    EXPECT_NE(std::system("./threematch --size nonsense > /dev/null 2>&1"), 0);
}
