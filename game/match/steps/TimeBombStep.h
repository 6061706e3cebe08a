#pragma once

#include "game/match/steps/BaseStep.h"

class Board;

// Notes a time bomb that has run out at the end of a player move.
class TimeBombStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

    Board* board = nullptr;
};
