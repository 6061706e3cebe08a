#pragma once

#include "game/core/Stage.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// What one play of a stage came to.
struct PlayResult {
    int stage = 0;
    std::uint32_t seed = 0;
    bool cleared = false;
    // Moves still unplayed when the last mission was done (0 on a fail).
    int movesLeft = 0;
    int movesUsed = 0;
    // The final score, bonus time included.
    int score = 0;
    // The stage could not be started (no such stage, or its board never settled).
    bool broken = false;
};

// Plays a stage headless through the real match controller, as a careful player would:
// before each move every legal swap is tried on a copy of the running game (a forked
// process), one move ahead, and the swap that gets furthest on the missions wins, then the
// one that scores most. The game keeps globals, so one process plays one stage at a time;
// one after another, each play comes out as it would alone.
class ReferencePlayer {
public:
    struct Options {
        // Speeds the game's clock up; the moves and their outcomes stay those of the game.
        float timeScale = 8.0f;
        // Where the player's preference store lives (one folder per process; emptied for each play).
        std::filesystem::path dataFolder;
        // Stages are read from FOLDER/N.json when set, else the packed ones through the game's loader.
        std::filesystem::path stageFolder;
        // Frames a move may take to settle before the play is given up.
        int maxFramesPerMove = 2400;
        // Each finished play is reported on stderr as "play," and its CSV row, then its time.
        bool progress = false;
    };

    // Plays the stage given as data under the stage number.
    static PlayResult Play(const Stage& stage, int number, std::uint32_t seed, const Options& options);
    // Plays stage number from the options' stage folder, or the packed stage.
    static PlayResult Play(int number, std::uint32_t seed, const Options& options);
};

// Many plays spread over worker processes, each with its own engine.
class PlayerPool {
public:
    struct Job {
        int stage = 0;
        std::uint32_t seed = 0;
    };

    // Plays every job (shipped stages) on up to workers processes; results in job order.
    static std::vector<PlayResult> Run(const std::vector<Job>& jobs, int workers, const ReferencePlayer::Options& options);
    // A worker count for this machine: its cores, at least one.
    static int DefaultWorkers();
};
