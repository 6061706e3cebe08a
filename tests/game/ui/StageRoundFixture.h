#pragma once

#include "tests/support/EngineHarness.h"
#include "tests/support/FrameCapture.h"

#include "game/core/AppEnums.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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
    // Loads atlases into a capture's renderer and names them, so they go with the capture.
    using Art = std::function<std::vector<std::string>(FrameCapture&)>;
    // With art, a frame capture is made before the scene (so the scene finds its sprites), art
    // loads the atlases into it, and frames are drawn only when a test asks.
    // prepare writes what the player's store holds before the game starts.
    explicit StageRound(int stage = 1, int width = 720, int height = 1280, std::uint32_t seed = 12345,
        Language language = Language::EN, const Art& art = {}, const std::function<void()>& prepare = {});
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
    // An integer of the player's store as a new run would read it from disk.
    int Stored(const std::string& key, int fallback = -1) const;
    // The label text at a path below the display.
    std::string DisplayText(const std::string& path) const;

    EngineHarness h;
    std::unique_ptr<FrameCapture> capture;

private:
    std::filesystem::path m_previousRoot;
    std::vector<std::string> m_atlases;
};
