/*
 * Opens the games service's leaderboard and achievements, or starts a sign-in first when the
 * player is not signed in. Button names arrive in OnButton, and both screens share one helper that
 * is told which request flag and which show method to use. Logging out clears the login state in
 * the game data and in the stored settings before it tells the service.
 */
#include "game/ui/GameCenterWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/WindowManager.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UIGrid.h"

namespace {

bool SignedIn()
{
    GameManager* game = GameManager::Instance();
    return game && game->m_GameData.LoginChk;
}

// Opens one of the service's screens, or marks it and signs in; the sign-in opens it.
void OpenOrSignIn(bool GPGS_Manager::*request, void (GPGS_Manager::*show)())
{
    GPGS_Manager* service = GPGS_Manager::Instance();
    if (!service)
        return;
    if (SignedIn()) {
        (service->*show)();
        return;
    }
    // Set before the sign-in starts, so the request is already there even if signing in ends
    // within the call.
    service->*request = true;
    service->LoginGPGS();
}

} // namespace

void GameCenterWindow::PopUpSetting()
{
    WindowManager::SetActive(m_logout, false);
    // Laid out again after the logout object is hidden, so the grid can close the gap.
    if (m_btnGrid)
        m_btnGrid->Reposition();
}

void GameCenterWindow::GoToLeaderBoard() { OpenOrSignIn(&GPGS_Manager::IsLeadBoardOpen, &GPGS_Manager::ShowLeaderboardUI); }

void GameCenterWindow::GotoAhievement() { OpenOrSignIn(&GPGS_Manager::IsAchivementOpen, &GPGS_Manager::ShowAchievementsUI); }

void GameCenterWindow::logout()
{
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.LoginChk = false;
    // Written whether or not the game or the service exists, so the stored login is cleared in
    // each case.
    SecurityPlayerPrefs::SetInt(StoreKeys::Login, 0);
    if (GPGS_Manager* service = GPGS_Manager::Instance())
        service->LogoutGPGS();
    PopUpSetting();
}

bool GameCenterWindow::OnButton(const std::string& method)
{
    // The base class gets a name only when this window's own list did not handle it.
    return CallButton(*this, method,
               {{"GoToLeaderBoard", &GameCenterWindow::GoToLeaderBoard},
                {"GotoAhievement", &GameCenterWindow::GotoAhievement},
                {"logout", &GameCenterWindow::logout}}) ||
           BackBaseWindow::OnButton(method);
}

void GameCenterWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    // The logout object is optional in the template; without the field the pointer is null.
    m_logout = fields.Has("m_logout") ? fields.ObjectAt("m_logout") : nullptr;
    m_btnGrid = fields.ComponentAt<engine::UIGrid>("m_btnGrid");
}
