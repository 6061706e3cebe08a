/*
 * Moves a match that is being played into bonus time, choosing the random colour first, and does
 * nothing in any other state.
 */
#include "game/match/steps/ClearStep.h"

#include "game/match/MatchManager.h"

void ClearStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm || mm->m_MatchState != MatchState::Playing)
        return;
    mm->SetBonusTimeRandomColor();
    mm->SetMatchState(MatchState::BonusTime);
}
