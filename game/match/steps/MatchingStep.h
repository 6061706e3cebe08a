#pragma once

#include "game/match/steps/BaseStep.h"

#include <vector>

class Board;

// Refills the board and resolves matches every frame until it is at rest.
class MatchingStep : public BaseStep {
public:
    void Step_Init() override;

    // Matches were found in this frame.
    static inline bool MatchBrust = false;
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    std::vector<Board*> list_2x2;
};
