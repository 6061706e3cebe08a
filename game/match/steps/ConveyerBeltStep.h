#pragma once

#include "game/match/steps/BaseStep.h"

// Moves the conveyor belts one cell after a player move.
class ConveyerBeltStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // Belt moves still running.
    int m_MoveCnt = 0;
};
