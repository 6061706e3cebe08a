#pragma once

#include "tests/support/CallLog.h"
#include "tests/support/EngineHarness.h"

#include "game/core/BoardEnums.h"
#include "game/core/Stage.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class Camera;
class RecordingAudioBackend;
}

class Board;
class Border;
class GameManager;
class ItemManager;
class MatchManager;
class MissionManager;
class ObjectPool;
class PanelManager;
class RecordingAnalytics;
class RecordingInGameDisplay;
class RecordingRewardBox;
class RecordingTutorial;
class RecordingWindowManager;

// The game scene headless, for stage tests: the real controller, board and missions, with
// recording fakes for the display, windows, tutorial, analytics and reward box (all logging
// into one CallLog) and a recording audio device under the real sound manager.
//
// The board as text: nine rows of nine tokens separated by spaces. A token is a colour letter
// (r y g b p o, or _ for no colour) followed by a kind mark (none for a normal piece):
//   - line across   | line down   + cross   * bomb   % butterfly   @ rainbow
//   D donut  S spiral  J jelly bear  T time bomb  ? mystery  C chameleon  M jelly monster
//   G ghost  K key  X bonus cross  B bonus bomb  1..6 foods
// "." is a cell that can hold a piece but holds none; "#" a cell that cannot hold one.
class MatchHarness {
public:
    // The preference store lives in dataFolder, or in the running test's scratch folder.
    explicit MatchHarness(std::uint32_t seed = 12345, const std::filesystem::path& dataFolder = {});
    ~MatchHarness();
    MatchHarness(const MatchHarness&) = delete;
    MatchHarness& operator=(const MatchHarness&) = delete;

    // A full 9 x 9 floor of random normal pieces in the first colours colours.
    static Stage PlainStage(int colours = 5, int moves = 20);

    // Starts a stage as stage number index and lets the initial fill finish.
    void StartStage(const Stage& stage, int index = 1);
    // Starts a stage from its JSON text; false (and nothing started) when the text is no stage.
    bool StartStageJson(const std::string& json, int index = 1);
    // Starts a shipped stage by number through the game's loader.
    void StartStage(int number);
    // The mission window closes: play begins.
    void Play();

    void Step(int frames = 1) { engine.Step(frames); }
    void Advance(float seconds) { engine.Advance(seconds); }
    // A press on the piece at (ax, ay), a drag onto (bx, by) and a release, as a finger would.
    void Drag(int ax, int ay, int bx, int by);
    // Steps until no swap runs (at most a second).
    void FinishSwap();

    Board* Cell(int x, int y) const;
    // The board as text (see above).
    std::string BoardText() const;
    // Replaces the pieces of the board from text (see above); "#" leaves the cell as it is.
    void SetBoardText(const std::string& text);

    EngineHarness engine;
    CallLog log;
    engine::RecordingAudioBackend* audio = nullptr;
    engine::Camera* matchCamera = nullptr;
    engine::Camera* uiCamera = nullptr;
    GameManager* game = nullptr;
    ObjectPool* pool = nullptr;
    RecordingInGameDisplay* display = nullptr;
    RecordingWindowManager* windows = nullptr;
    RecordingTutorial* tutorial = nullptr;
    RecordingAnalytics* analytics = nullptr;
    RecordingRewardBox* rewardBox = nullptr;
    MissionManager* missions = nullptr;
    PanelManager* panels = nullptr;
    ItemManager* items = nullptr;
    MatchManager* match = nullptr;
    engine::Object* field = nullptr;
    Border* border = nullptr;

private:
    std::filesystem::path m_previousRoot;
};
