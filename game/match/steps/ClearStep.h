#pragma once

#include "game/match/steps/BaseStep.h"

// Turns a cleared stage into bonus time.
class ClearStep : public BaseStep {
public:
    void Step_Play() override;
};
