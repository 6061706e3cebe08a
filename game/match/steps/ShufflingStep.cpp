/*
 * Puts the match into its Shuffling state, if a match manager is set.
 */
#include "game/match/steps/ShufflingStep.h"

#include "game/match/MatchManager.h"

void ShufflingStep::Step_Play()
{
    if (MatchMgr)
        MatchMgr->SetMatchState(MatchState::Shuffling);
}
