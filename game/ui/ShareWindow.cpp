/*
 * The share button closes the window and records the share both in the running game's data and in
 * the stored preferences; other buttons go to the base window.
 */
#include "game/ui/ShareWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"

#include "engine/io/TemplateFields.h"

void ShareWindow::ButtonClick()
{
    Close();
    if (GameManager* game = GameManager::Instance())
        game->m_GameData.sharechk = true;
    // Written even when no game manager exists.
    SecurityPlayerPrefs::SetInt(StoreKeys::sharechk, 1);
}

bool ShareWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"ButtonClick", &ShareWindow::ButtonClick}}) ||
           BackBaseWindow::OnButton(method);
}

void ShareWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
}
