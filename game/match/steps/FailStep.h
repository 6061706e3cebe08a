#pragma once

#include "game/match/steps/BaseStep.h"

// Opens the failure windows.
class FailStep : public BaseStep {
public:
    void Step_Play() override;
};
