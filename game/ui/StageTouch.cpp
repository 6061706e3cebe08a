#include "game/ui/StageTouch.h"

#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

bool StageTouch::OnStageScreen()
{
    GameManager* game = GameManager::Instance();
    return game && game->GetGameState() == GAMESTATE::ThreeMatch;
}

void StageTouch::Set(TouchState state)
{
    if (!OnStageScreen())
        return;
    // A booster still aimed when a window closes keeps the board's touches for itself.
    UI_ThreeMatch* display = UI_ThreeMatch::Instance();
    if (state == TouchState::Switching && display && display->SelectCashItem != UI_ThreeMatch::CashItem::None)
        state = TouchState::CashItemUse;
    if (MatchManager* match = MatchManager::Instance())
        match->SetTouchState(state);
}
