/*
 * Steps through a list of page objects by keeping the one at nowpage active and the others
 * inactive. Loading fills the list from the template, opening the window goes back to index 0, and
 * the NextPage button moves on by one.
 */
#include "game/ui/GameinfoWindow.h"

#include "game/core/SoundManager.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

#include <string>

void GameinfoWindow::OnInit()
{
    nowpage = 0;
    ShowPage();
}

void GameinfoWindow::ShowPage()
{
    for (std::size_t i = 0; i < m_infoPage.size(); ++i)
        WindowManager::SetActive(m_infoPage[i], static_cast<int>(i) == nowpage);
    if (m_nowPageLabel)
        m_nowPageLabel->SetText(std::to_string(nowpage + 1) + "/" + std::to_string(m_infoPage.size()));
}

void GameinfoWindow::NextPage()
{
    // With six pages the press at nowpage 5 closes, since 6 >= 6, and skips the click sound below.
    // An empty list closes on the first press, as 1 >= 0.
    if (nowpage + 1 >= static_cast<int>(m_infoPage.size())) {
        Close();
        return;
    }
    ++nowpage;
    ShowPage();
    SoundManager::Instance().PlayEffect("button_click");
}

bool GameinfoWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method, {{"NextPage", &GameinfoWindow::NextPage}}) || BackBaseWindow::OnButton(method);
}

void GameinfoWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_infoPage.clear();
    if (engine::Object* pages = fields.Has("m_infoPage") ? fields.ObjectAt("m_infoPage") : nullptr) {
        for (std::size_t i = 0; i < pages->ChildCount(); ++i)
            m_infoPage.push_back(pages->Child(i));
    }
    m_nowPageLabel = fields.ComponentAt<engine::UILabel>("m_nowPageLabel");
}
