/*
 * Runs the game as a separate process and reads its screenshot back; the relative binary path ties
 * it to the current working directory.
 */
#include "tests/support/GameScreenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>

namespace testing_support {

SDL_Surface* RunGameScreenshot(const std::string& arguments, const std::filesystem::path& shot)
{
    // The player's own progress stays out of test runs.
    const std::string command = "./threematch " + arguments + " --data-dir '" + shot.parent_path().string() +
                                "' --screenshot '" + shot.string() + "'";
    if (std::system(command.c_str()) != 0)
        return nullptr;
    SDL_Surface* loaded = IMG_Load(shot.string().c_str());
    if (!loaded)
        return nullptr;
    // RGBA32 fixes the byte order as r, g, b, a on any machine; the conversion allocates a new
    // surface, so the loaded one is freed here.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return image;
}

} // namespace testing_support
