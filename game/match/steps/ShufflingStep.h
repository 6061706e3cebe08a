#pragma once

#include "game/match/steps/BaseStep.h"

// Hands the board to the shuffle task.
class ShufflingStep : public BaseStep {
public:
    void Step_Play() override;
};
