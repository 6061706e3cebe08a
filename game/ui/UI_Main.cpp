/*
 * Takes the title screen from an empty loading bar to the first change of state. ProgressLoading
 * shows the bar, each ProgressState moves it on, and ProgressLoadingEnd hides it and leaves
 * through ChanageState. A press of titelbtn leaves the same way after a short animation, provided
 * start-up is done and this root is current. The widgets are optional and are tested before use.
 */
#include "game/ui/UI_Main.h"

#include "game/core/GameManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/StageItemManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

UI_Main* UI_Main::Instance() { return s_Instance; }

void UI_Main::Load(const engine::TemplateFields& fields)
{
    UI_Base::Load(fields);
    iosSpriteName = fields.String("iosSpriteName", iosSpriteName);
    Title = fields.ComponentAt<engine::UISprite>("Title");
    Bottom_Anchor = fields.ObjectAt("Bottom_Anchor");
    Progress_bar = fields.ComponentAt<engine::UISprite>("Progress_bar");
    Progress_barbg = fields.ComponentAt<engine::UISprite>("Progress_barbg");
    Porcess_txt = fields.ComponentAt<engine::UILabel>("Porcess_txt");
    titelbtn = fields.ComponentAt<engine::UISprite>("titelbtn");
    m_MaxProcess = fields.Int("m_MaxProcess", m_MaxProcess);
}

void UI_Main::OnCreate()
{
    s_Instance = this;
    if (titelbtn)
        if (auto* button = titelbtn->GetObject().GetComponent<engine::UIButton>())
            button->AddOnClick([this](engine::Object&) { PlayClick(); });
}

void UI_Main::OnRelease()
{
    UI_Base::OnRelease();
    // Cleared only by the instance it points to, so a title screen created later stays registered
    // when an older one goes.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void UI_Main::ProgressLoading()
{
    if (Progress_bar) {
        Progress_bar->SetFillAmount(0);
        Progress_bar->GetObject().SetActive(true);
    }
    if (Progress_barbg)
        Progress_barbg->GetObject().SetActive(true);
    if (Porcess_txt)
        Porcess_txt->GetObject().SetActive(false);
}

void UI_Main::ProgressState()
{
    m_Process += 1;
    if (Progress_bar && m_MaxProcess > 0)
        Progress_bar->SetFillAmount(static_cast<float>(m_Process) / static_cast<float>(m_MaxProcess));
    // The limit is fixed and does not follow m_MaxProcess. With the default of 10, the tenth step
    // fills the bar (10 / 10) and shows the text together.
    if (m_Process > 9)
        ProgresstxtDisplay();
}

void UI_Main::ProgresstxtDisplay()
{
    if (Porcess_txt)
        Porcess_txt->GetObject().SetActive(true);
}

void UI_Main::ProgressLoadingEnd()
{
    if (Porcess_txt)
        Porcess_txt->GetObject().SetActive(false);
    if (Progress_bar)
        Progress_bar->GetObject().SetActive(false);
    if (Progress_barbg)
        Progress_barbg->GetObject().SetActive(false);
    SoundManager::Instance().PlayBGM("intro_bgm", true, true);
    ChanageState();
}

void UI_Main::ChanageState()
{
    SoundManager::Instance().PlayEffect("play_click");
    StageItemManager* list = StageItemManager::Instance();
    if (list)
        list->Init(false);
    // The stage list is rebuilt above first, because the first-run branch reads TotalnowStage from
    // it.
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    if (game->m_GameData.GamePlayFirst) {
        game->SetGameState(GAMESTATE::ThreeMatch);
        // The state changes before the stage starts. Without a list the saved CurrentStage stands
        // in; either value is raised by one, so 0 starts stage 1.
        game->GameStart((list ? list->TotalnowStage : game->m_GameData.CurrentStage) + 1);
    } else {
        game->SetGameState(GAMESTATE::WorldMap);
    }
}

void UI_Main::PlayClick()
{
    // Loading ends in the change of state by itself; a press while it runs, or after the
    // title was left, would change state a second time.
    GameManager* game = GameManager::Instance();
    if (!game || !game->StartProcessDone() || game->m_CrruntUI != this)
        return;
    if (titelbtn)
        if (auto* animator = titelbtn->GetObject().GetComponent<engine::Animator>())
            animator->SetBool("BUTTON_MOVE", true);
    StartTask(Playstart());
}

engine::Task UI_Main::Playstart()
{
    co_await engine::WaitSeconds{0.5f};
    ChanageState();
}

void UI_Main::ButtonClick(engine::Object& obj)
{
    GameManager* game = GameManager::Instance();
    if (!game)
        return;
    if (obj.Name() == "Button 1")
        game->SetGameState(GAMESTATE::WorldMap);
    else if (obj.Name() == "Button 2")
        game->SetGameState(GAMESTATE::ThreeMatch);
}
