#include "game/ui/ShareWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void ShareWindow::OnInit()
{
    SetText(m_titleTxt, LocalText(190));
    SetText(m_noticeTxt, LocalText(223));
}

void ShareWindow::ButtonClick()
{
    Close();
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.sharechk = true;
    SecurityPlayerPrefs::SetInt(StoreKeys::sharechk, 1);
}

bool ShareWindow::OnButton(const std::string& method)
{
    if (method != "ButtonClick")
        return BackBaseWindow::OnButton(method);
    ButtonClick();
    return true;
}

void ShareWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_noticeTxt = fields.ComponentAt<engine::UILabel>("m_noticeTxt");
    m_titleTxt = fields.ComponentAt<engine::UILabel>("m_titleTxt");
}
