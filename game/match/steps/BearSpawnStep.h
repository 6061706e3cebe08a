#pragma once

#include "game/match/steps/BaseStep.h"

#include <vector>

// Places new jelly bears on their start cells.
class BearSpawnStep : public BaseStep {
public:
    void Step_Init() override;
    void Step_Play() override;
    void Step_Process() override;

    // Candidate bear-start panels.
    std::vector<int> List_PanelIndex;
    // Spawn animations still running.
    int SpwanCnt = 0;
    // Moves counted since the last spawn.
    int Bear_Interval = 0;
};
