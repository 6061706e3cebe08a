/*
 * Puts the match into its failed state as soon as the step becomes current.
 */
#include "game/match/steps/FailStep.h"

#include "game/match/MatchManager.h"

void FailStep::Step_Play()
{
    if (MatchMgr)
        MatchMgr->SetMatchState(MatchState::GameFail);
}
