#include "game/match/steps/WaitStep.h"

#include "game/match/MatchManager.h"

void WaitStep::Step_Init()
{
    focuscheck = true;
    if (MatchMgr)
        MatchMgr->HintTimeInit();
    GravityShowTime = 0;
}
