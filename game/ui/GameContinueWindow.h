#pragma once

#include "game/core/MissionEnums.h"
#include "game/ui/BackBaseWindow.h"

// The offer to continue a failed stage.
class GameContinueWindow : public BackBaseWindow {
public:
    // Sets the offer by its kind and the number of this failure.
    virtual void SetUI(GameContinueType continueType, int failCnt);
};
