#pragma once

#include "tests/support/EngineHarness.h"

#include "game/core/AppEnums.h"

#include <filesystem>
#include <string>

namespace engine {
class Object;
class UILabel;
}

class BaseWindow;
class MatchManager;
class MissionManager;
class UI_ThreeMatch;
class WindowManager;

// The game scene as the player's window builds it (display, windows, board), headless, with the
// player's store in a scratch folder and a scripted player that searches the board for a move.
class StageRound {
public:
    explicit StageRound(int stage = 1, int width = 720, int height = 1280, std::uint32_t seed = 12345);
    ~StageRound();
    StageRound(const StageRound&) = delete;
    StageRound& operator=(const StageRound&) = delete;

    MatchManager& Match() const;
    MissionManager& Missions() const;
    UI_ThreeMatch& Display() const;
    WindowManager& Windows() const;
    // The window if it is open now, else none.
    BaseWindow* OpenWindow(WindowIds id) const;

    // Steps until the stage rests between moves or has ended; false past maxSeconds.
    bool Rest(float maxSeconds = 30);
    // Plays one accepted swap: the one bursting the most pieces of wanted (or the fewest, with
    // avoid); false when the board offers none.
    bool PlayMove(bool avoid = false);
    // Steps until the window is open; false past maxSeconds.
    bool WaitForWindow(WindowIds id, float maxSeconds = 40);
    // Presses a button of a window by its path.
    bool Click(WindowIds id, const std::string& path);
    // The label text at a path below the display.
    std::string DisplayText(const std::string& path) const;

    EngineHarness h;

private:
    std::filesystem::path m_previousRoot;
};
