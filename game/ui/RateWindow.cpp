#include "game/ui/RateWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

namespace {

void MarkRated()
{
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.RateRecodeChk = true;
}

} // namespace

void RateWindow::OnInit()
{
    SetText(m_title, LocalText(5));
    SetText(m_info, LocalText(6));
    SetText(m_btnTxt, LocalText(7));
}

void RateWindow::moveToRate()
{
    SecurityPlayerPrefs::SetInt(StoreKeys::raterecodechk, 1);
    SecurityPlayerPrefs::SetInt(StoreKeys::ratestageindex, -1);
    SecurityPlayerPrefs::Save();
    MarkRated();
    engine::Device::OpenURL(m_storePage + engine::AppInfo::Identifier());
    Close();
}

void RateWindow::ExitClick()
{
    MarkRated();
    Close();
}

bool RateWindow::OnButton(const std::string& method)
{
    if (method == "moveToRate")
        moveToRate();
    else if (method == "ExitClick")
        ExitClick();
    else
        return BackBaseWindow::OnButton(method);
    return true;
}

void RateWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_info = fields.ComponentAt<engine::UILabel>("m_info");
    m_btnTxt = fields.ComponentAt<engine::UILabel>("m_btnTxt");
    m_storePage = fields.String("m_storePage", m_storePage);
}
