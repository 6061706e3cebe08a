#pragma once

#include "game/match/steps/BaseStep.h"

#include <vector>

class Board;
class Item;

// Moves every jelly bear one cell up its drop path after a player move.
class BearJumpStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // Every jelly bear becomes a normal piece of its colour (the bear goal is done).
    static void ReplaceBear();

    // Bears that jumped in this step.
    std::vector<Item*> Bears;
    // Jumps still running.
    int JumpCnt = 0;
    Board* board = nullptr;
    Board* top_board = nullptr;

private:
    void Jump(Board* from, Board* to);
};
