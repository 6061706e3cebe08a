#pragma once

#include "game/match/steps/BaseStep.h"

// Spins the pieces on magic-colour cells into new colours after a player move.
class MagicColorStep : public BaseStep {
public:
    void Step_Init() override;

    // Spin animations still running.
    int AnimCnt = 0;
};
