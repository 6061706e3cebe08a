#pragma once

#include <filesystem>

// The game run as its own process, as a player starts it.
struct GameProcess {
    double seconds = -1; // from start to exit; negative when the game failed
    double peakMiB = 0;  // its resident memory at the highest

    // Runs the built game for one frame at 720 x 1280 (in the window when there is a
    // display, else off screen), with home as its $XDG_CACHE_HOME and its data folder inside.
    static GameProcess RunOneFrame(const std::filesystem::path& home, bool window);
};
