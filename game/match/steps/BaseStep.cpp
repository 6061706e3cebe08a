/*
 * Keeps the two managers for the derived steps and gives them one shared way to the mission step,
 * as a gate before their work or as an exit after it.
 */
#include "game/match/steps/BaseStep.h"

#include "game/board/items/JellyBearItem.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/match/steps/BearJumpStep.h"

BaseStep::BaseStep()
    : MatchMgr(MatchManager::Instance())
    , MissionMgr(MissionManager::Instance())
{
}

bool BaseStep::SpecialItmeStep_Before()
{
    if (isItemStep)
        return false;
    MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance();
    if (missions && missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0 && JellyBearItem::m_Count > 0)
        BearJumpStep::ReplaceBear();
    // The step has already changed when the caller sees true, so it must not go on with its own
    // work.
    if (MatchMgr)
        MatchMgr->SetStep(StepType::Mission);
    return true;
}

void BaseStep::SpecialItemStep_After()
{
    if (MatchMgr)
        MatchMgr->SetStep(StepType::Mission);
}
