#pragma once

#include "game/core/Stage.h"
#include "game/match/MatchManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <memory>
#include <utility>

class Item;

// The game's own scene on a headless engine at 720 x 1280, atlases loaded (through the cache),
// drawn off screen with the software renderer when asked, at rest on a stage and ready for a move.
struct GameScene {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::Engine> engine;
    MatchManager* match = nullptr;
    // When set, RunToWait keeps the longest single frame so far, in seconds of this thread's
    // time (reading that clock costs a system call a frame, so it is off by default).
    bool timeFrames = false;
    double slowestFrame = 0;

    // A shipped stage by number.
    GameScene(int stage, bool draw);
    // A stage made here.
    GameScene(const Stage& stage, bool draw);
    ~GameScene();
    GameScene(const GameScene&) = delete;
    GameScene& operator=(const GameScene&) = delete;

    // Starts the stage again and waits until it is played.
    void Restart(const Stage& stage);
    // Frames until the board waits for a move again (or the stage ends); gives how many.
    int RunToWait(int limit = 20000);
    // True while the stage is played and the board waits for a move.
    bool AtRest() const;
    // Makes one move (the first that matches, else the first pair of pieces that combine)
    // and runs it to rest; gives the frames it took, or -1 when no move exists.
    int Move();

    // The move Move makes: (moved piece, piece it lands on), or none.
    static std::pair<Item*, Item*> PickMove(MatchManager& match);
    // A full field in five colours where two of every three pieces are special, spawning
    // everywhere, with a goal no move finishes.
    static Stage SpecialHeavyStage();
    // A real 720 x 1280 window over the packed resources, keeping the player's data in
    // dataFolder; none without a display.
    static std::unique_ptr<engine::SdlBackend> OpenWindow(const std::filesystem::path& dataFolder);
};
