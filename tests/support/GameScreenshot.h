#pragma once

#include <filesystem>
#include <string>

struct SDL_Surface;

namespace testing_support {

// Runs the game binary of the build folder with the arguments and --screenshot into shot, and
// gives the saved frame as RGBA pixels (free it with SDL_FreeSurface); none when the run or the
// file failed.
SDL_Surface* RunGameScreenshot(const std::string& arguments, const std::filesystem::path& shot);

} // namespace testing_support
