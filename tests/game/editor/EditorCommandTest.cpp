#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// The game binary opens the editor on --editor: its window is wide and shows the grid's floor.
TEST(EditorCommand, OpensTheEditorWide)
{
    if (!std::filesystem::exists("threematch"))
        GTEST_SKIP() << "the game binary is built with the whole build";
    auto shot = testing_support::ScratchFolder() / "editor.png";
    std::string command = "./threematch --editor --stage 2 --screenshot '" + shot.string() + "' --frames 3";
    ASSERT_EQ(std::system(command.c_str()), 0);

    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(image, nullptr);
    EXPECT_GT(image->w, image->h);
    // The grid lies in the upper left quarter: its light floor cells cover much of it.
    int light = 0, seen = 0;
    for (int y = 0; y < image->h / 2; y += 4)
        for (int x = 0; x < image->w / 3; x += 4) {
            const Uint8* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            light += p[0] > 200 && p[1] > 200 && p[2] > 200;
            ++seen;
        }
    EXPECT_GT(light * 4, seen) << light << " of " << seen;
    SDL_FreeSurface(image);
}
