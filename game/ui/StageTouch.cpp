#include "game/ui/StageTouch.h"

#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"

bool StageTouch::OnStageScreen()
{
    GameManager* game = GameManager::Instance();
    return game && game->GetGameState() == GAMESTATE::ThreeMatch;
}

void StageTouch::Set(TouchState state)
{
    if (!OnStageScreen())
        return;
    if (MatchManager* match = MatchManager::Instance())
        match->SetTouchState(state);
}
