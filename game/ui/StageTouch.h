#pragma once

#include "game/core/StateEnums.h"

// Windows over the stage screen stop the board from taking touches while they are shown.
class StageTouch {
public:
    // Whether the stage screen is the one shown.
    static bool OnStageScreen();
    // Sets the board's touch state when the stage screen is shown.
    static void Set(TouchState state);
};
