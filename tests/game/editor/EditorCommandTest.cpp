#include "tests/support/GameScreenshot.h"
#include "tests/support/ScratchFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

// The game binary opens the editor on --editor: its window is wide and shows the grid's floor.
TEST(EditorCommand, OpensTheEditorWide)
{
    if (!std::filesystem::exists("threematch"))
        GTEST_SKIP() << "the game binary is built with the whole build";
    SDL_Surface* image = testing_support::RunGameScreenshot("--editor --stage 2 --frames 3", testing_support::ScratchFolder() / "editor.png");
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
