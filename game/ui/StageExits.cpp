/*
 * Ends or restarts a match and closes stage windows behind an interstitial. EndMatch acts only in
 * the ThreeMatch state.
 */
#include "game/ui/StageExits.h"

#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/StageAds.h"

#include <utility>

void StageExits::EndMatch()
{
    GameManager* game = GameManager::Instance();
    MatchManager* match = MatchManager::Instance();
    if (match && game && game->GetGameState() == GAMESTATE::ThreeMatch)
        match->EndGame();
}

void StageExits::Restart()
{
    if (MatchManager* match = MatchManager::Instance())
        match->StartGame(match->m_StageIndex);
}

void StageExits::CloseThen(BaseWindow& window, std::function<void()> next)
{
    // Set before the advertisement, since Close may run at once. The window is captured by
    // reference and must outlive the show.
    window.CloseCall = std::move(next);
    StageAds::AfterInterstitial([&window] { window.Close(); });
}
