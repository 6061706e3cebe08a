#pragma once

#include "game/match/steps/BaseStep.h"

// Waits for the player: shuffles when no move is left, shows hints and the gravity arrows.
class WaitStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // The next Step_Play is the first wait of the stage.
    bool focuscheck = true;
    // Seconds since the gravity arrows were last shown.
    float GravityShowTime = 0;
};
