#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class UrlOpener;

// The phone-like services of the machine: opening links, quitting, the player's data folder.
class Device {
public:
    // Opens a web or mail link for the player; other schemes are refused and logged.
    static bool OpenURL(const std::string& url);
    // Replaces where links go (the window build installs the desktop opener; by default links
    // are only recorded). Returns the previous opener.
    static std::unique_ptr<UrlOpener> SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    // Where links go now.
    static UrlOpener& GetUrlOpener();
    // Whether a link is one the game may hand on: http, https or mailto, no spaces or controls.
    static bool IsOpenableUrl(std::string_view url);

    // Asks the running engine to quit: components hear OnAppQuit and the loop stops after the frame.
    static void Quit();
    // True once Quit was called (until ClearQuit).
    static bool IsQuitRequested();
    // Forgets a quit request (tests, or a loop that starts again).
    static void ClearQuit();

    // The player's data folder: the --data-dir override, else $XDG_DATA_HOME/APP, else
    // ~/.local/share/APP, APP being the application's identifier. Created on first use.
    static const std::filesystem::path& DataFolder();
    // Uses this folder for the player's data (the --data-dir option, tests).
    static void SetDataFolder(const std::filesystem::path& folder);
    // Reads "--data-dir PATH" or "--data-dir=PATH" from the command line; true when found.
    static bool ApplyArguments(int argc, const char* const* argv);
    // Forgets the override so the folder is worked out from the environment again.
    static void ResetDataFolder();
    // Where rebuildable files go: $XDG_CACHE_HOME/APP, else ~/.cache/APP (not created here).
    static std::filesystem::path CacheFolder();

    // The part of the screen free of notches and rounded corners, in pixels from the lower
    // left; the whole screen on the desktop unless set.
    static Rect SafeArea();
    // Sets the safe area (tests, a device that reports one); an empty rectangle goes back to
    // the whole screen.
    static void SetSafeArea(const Rect& area);
};

} // namespace engine
