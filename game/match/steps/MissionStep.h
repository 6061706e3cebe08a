#pragma once

#include "game/match/steps/BaseStep.h"

// Decides after a move: match again, clear, fail or wait.
class MissionStep : public BaseStep {
public:
    void Step_Play() override;
};
