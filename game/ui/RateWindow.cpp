/*
 * Ends the rating prompt in one of two ways. Both set a flag in the game data and close the
 * window, but only going to the store also writes the preferences. The page address is the
 * configured prefix joined to the application's identifier.
 */
#include "game/ui/RateWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/TemplateFields.h"

namespace {

void MarkRated()
{
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.RateRecodeChk = true;
}

} // namespace

void RateWindow::moveToRate()
{
    SecurityPlayerPrefs::SetInt(StoreKeys::raterecodechk, 1);
    SecurityPlayerPrefs::SetInt(StoreKeys::ratestageindex, -1);
    // Written out before the store page takes the player out of the game.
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
    return CallButton(*this, method,
               {{"moveToRate", &RateWindow::moveToRate},
                {"ExitClick", &RateWindow::ExitClick}}) ||
           BackBaseWindow::OnButton(method);
}

void RateWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_storePage = fields.String("m_storePage", m_storePage);
}
