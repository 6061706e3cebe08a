#pragma once

#include "game/match/steps/BaseStep.h"

// Spins the pieces on magic-colour cells into new colours after a player move.
class MagicColorStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // Spin animations still running.
    int AnimCnt = 0;
};
