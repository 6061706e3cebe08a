#pragma once

#include "game/match/steps/BaseStep.h"

// Grows ice cream after moves that did not hit it.
class IceCreamStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;

    // Moves counted since the blocks or the creators last grew.
    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;

private:
    void Grow();
};
