#include "game/ui/GameQuitWindow.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/ui/WindowManager.h"

#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

void GameQuitWindow::OnInit()
{
    SetText(m_title, LocalText(35));
    SetText(m_info, LocalText(36));
    SetText(m_quit, LocalText(37));
    SetText(m_keepGame, LocalText(38));
    if (m_back)
        m_back->SetHeight(350);
    WindowManager::SetActive(m_ad, false);
}

void GameQuitWindow::OnDeactivate() { BackBaseWindow::OnDeactivate(); }

void GameQuitWindow::GameQuit()
{
    SecurityPlayerPrefs::Save();
    engine::Device::Quit();
}

void GameQuitWindow::KeepPlay() { Close(); }

void GameQuitWindow::OnMoreGameClick() { engine::Device::OpenURL(m_developerPage); }

bool GameQuitWindow::OnButton(const std::string& method)
{
    if (method == "GameQuit")
        GameQuit();
    else if (method == "KeepPlay")
        KeepPlay();
    else if (method == "OnMoreGameClick")
        OnMoreGameClick();
    else
        return BackBaseWindow::OnButton(method);
    return true;
}

void GameQuitWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_info = fields.ComponentAt<engine::UILabel>("m_info");
    m_quit = fields.ComponentAt<engine::UILabel>("m_quit");
    m_keepGame = fields.ComponentAt<engine::UILabel>("m_keepGame");
    m_back = fields.ComponentAt<engine::UISprite>("m_back");
    m_ad = fields.Has("m_ad") ? fields.ObjectAt("m_ad") : nullptr;
    m_developerPage = fields.String("m_developerPage", m_developerPage);
}
