#include "game/match/steps/BaseStep.h"

#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

BaseStep::BaseStep()
    : MatchMgr(MatchManager::Instance())
    , MissionMgr(MissionManager::Instance())
{
}

bool BaseStep::SpecialItmeStep_Before()
{
    if (isItemStep)
        return false;
    if (MatchMgr)
        MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After()
{
    if (MatchMgr)
        MatchMgr->SetStep(StepType::Mission);
}
