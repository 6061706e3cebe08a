#include "game/match/steps/WaitStep.h"

#include "game/match/MatchManager.h"

#include "engine/core/Time.h"

void WaitStep::Step_Init()
{
    focuscheck = true;
    if (MatchMgr)
        MatchMgr->HintTimeInit();
    GravityShowTime = 0;
}

void WaitStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    if (mm->ShufflingCheck())
        mm->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        mm->HintInit();
    } else {
        mm->HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process() { GravityShowTime += engine::Time::Delta(); }
