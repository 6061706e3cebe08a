/*
 * Asks for confirmation before the application ends and swaps the advertisement banners while the
 * question is open. The bottom banner goes up in OnInit and comes down in OnDeactivate, so it is
 * removed however the window closes. KeepPlay also brings the top banner back when a match is
 * running.
 */
#include "game/ui/GameQuitWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/services/AdManager.h"
#include "game/ui/WindowManager.h"

#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UISprite.h"

namespace {

// Without a game manager this answers false, so the advertisements count as still wanted.
bool AdsRemoved()
{
    GameManager* game = GameManager::Instance();
    return game && game->m_GameData.AdsFreeChk;
}

} // namespace

void GameQuitWindow::OnInit()
{
    if (m_back)
        m_back->SetHeight(350);
    WindowManager::SetActive(m_ad, false);
    AdManager* ads = AdManager::Instance();
    if (ads && !AdsRemoved())
        ads->Banner_Bottom_Show();
}

void GameQuitWindow::OnDeactivate()
{
    BackBaseWindow::OnDeactivate();
    if (AdManager* ads = AdManager::Instance())
        ads->Banner_Bottom_Hide();
}

void GameQuitWindow::GameQuit()
{
    SecurityPlayerPrefs::Save();
    engine::Device::Quit();
}

void GameQuitWindow::KeepPlay()
{
    Close();
    AdManager* ads = AdManager::Instance();
    // Players without advertisements leave here, so the top banner is not shown to them.
    if (!ads || AdsRemoved())
        return;
    ads->Banner_Bottom_Hide();
    GameManager* game = GameManager::Instance();
    if (game && game->GetGameState() == GAMESTATE::ThreeMatch)
        ads->Banner_Top_Show();
}

void GameQuitWindow::OnMoreGameClick() { engine::Device::OpenURL(m_developerPage); }

bool GameQuitWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"GameQuit", &GameQuitWindow::GameQuit},
                {"KeepPlay", &GameQuitWindow::KeepPlay},
                {"OnMoreGameClick", &GameQuitWindow::OnMoreGameClick}}) ||
           BackBaseWindow::OnButton(method);
}

void GameQuitWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_back = fields.ComponentAt<engine::UISprite>("m_back");
    // The panel is optional in the template; when the field is absent the pointer stays null.
    m_ad = fields.Has("m_ad") ? fields.ObjectAt("m_ad") : nullptr;
    m_developerPage = fields.String("m_developerPage", m_developerPage);
}
