#include "game/match/steps/BearSpawnStep.h"

void BearSpawnStep::Step_Init()
{
    List_PanelIndex.clear();
    SpwanCnt = 0;
    Bear_Interval = 0;
}
