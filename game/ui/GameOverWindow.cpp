#include "game/ui/GameOverWindow.h"

#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/StageExits.h"
#include "game/ui/WindowFields.h"

#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void GameOverWindow::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_infoTxt = fields.ComponentAt<engine::UILabel>("m_infoTxt");
    m_buttons.Load(fields);
}

void GameOverWindow::OnCreate()
{
    m_buttons.Connect({{"GameOverExit", [this](engine::Object&) { GameOverExit(); }},
                          {"ReplayClick", [this](engine::Object&) { ReplayClick(); }}},
        "game_over_window");
}

void GameOverWindow::OnInit()
{
    MatchManager* match = MatchManager::Instance();
    WindowFields::SetText(m_title, WindowFields::Text(39) + " " + std::to_string(match ? match->m_StageIndex : 0));
    WindowFields::SetText(m_infoTxt, 40);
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
