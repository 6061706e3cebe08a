/*
 * Shows a failed stage as over, reports the end of the match and offers the two ways out. The
 * reporting happens in OnInit, so it runs with each opening of the window. Both buttons hand their
 * follow-up step to StageExits::CloseThen.
 */
#include "game/ui/GameOverWindow.h"

#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/StageExits.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void GameOverWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_infoTxt = fields.ComponentAt<engine::UILabel>("m_infoTxt");
}

bool GameOverWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"GameOverExit", &GameOverWindow::GameOverExit}, {"ReplayClick", &GameOverWindow::ReplayClick}}) ||
           BackBaseWindow::OnButton(method);
}

void GameOverWindow::OnInit()
{
    MatchManager* match = MatchManager::Instance();
    // Without a match manager the title shows stage 0, and the two match calls below are left out.
    SetText(m_title, LocalText(39) + " " + std::to_string(match ? match->m_StageIndex : 0));
    SetText(m_infoTxt, LocalText(40));
    if (match) {
        match->Analytics_GameEnd(false);
        match->PlayTimeCheck();
    }
}

void GameOverWindow::GameOverExit()
{
    StageExits::CloseThen(*this, StageExits::EndMatch);
}

void GameOverWindow::ReplayClick()
{
    SoundManager::Instance().PlayEffect("play_click");
    StageExits::CloseThen(*this, StageExits::Restart);
}
