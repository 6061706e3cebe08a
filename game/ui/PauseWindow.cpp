/*
 * Lets the player leave or restart a stopped stage and flips the two sound settings. Button names
 * arrive in OnButton, which maps them to methods and passes the rest to the base window. The
 * stored preferences decide both switches: each flip reads them, updates the game data and the
 * sound manager, saves, and redraws through ShowSwitches. Replay and quitting hand their work to
 * StageExits::CloseThen as a callback.
 */
#include "game/ui/PauseWindow.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/core/StoreKeys.h"
#include "game/match/MatchManager.h"
#include "game/ui/StageExits.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void PauseWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    m_title = fields.ComponentAt<engine::UILabel>("m_title");
    m_resume = fields.ComponentAt<engine::UILabel>("m_resume");
    m_replay = fields.ComponentAt<engine::UILabel>("m_replay");
    m_quit = fields.ComponentAt<engine::UILabel>("m_quit");
    m_effectOff = fields.ObjectAt("m_effectOff");
    m_effectOn = fields.ObjectAt("m_effectOn");
    m_bgSoundOff = fields.ObjectAt("m_bgSoundOff");
    m_bgSoundOn = fields.ObjectAt("m_bgSoundOn");
}

bool PauseWindow::OnButton(const std::string& method)
{
    return CallButton(*this, method,
               {{"resumeClick", &PauseWindow::resumeClick},
                {"Replay", &PauseWindow::Replay},
                {"QuitClick", &PauseWindow::QuitClick},
                {"EffectSoundSetting", &PauseWindow::EffectSoundSetting},
                {"BGSoundSetting", &PauseWindow::BGSoundSetting}}) ||
           BackBaseWindow::OnButton(method);
}

void PauseWindow::OnInit() { ShowSwitches(); }

void PauseWindow::ShowSwitches()
{
    // A missing key counts as on, and a stored value other than 1 as off. The flips below read
    // with the same default, so the icons and the next press agree.
    const bool effect = SecurityPlayerPrefs::GetInt(StoreKeys::isEffect, 1) == 1;
    const bool music = SecurityPlayerPrefs::GetInt(StoreKeys::isBGM, 1) == 1;
    if (m_effectOn)
        m_effectOn->SetActive(effect);
    if (m_effectOff)
        m_effectOff->SetActive(!effect);
    if (m_bgSoundOn)
        m_bgSoundOn->SetActive(music);
    if (m_bgSoundOff)
        m_bgSoundOff->SetActive(!music);
}

void PauseWindow::EffectSoundSetting()
{
    GameManager* game = GameManager::Instance();
    // With nothing stored yet this reads 1, so the first press gives false and stores 0.
    const bool on = !(SecurityPlayerPrefs::GetInt(StoreKeys::isEffect, 1) == 1);
    if (game)
        game->m_GameData.Effect_Snd = on;
    SoundManager& sound = SoundManager::Instance();
    sound.isEffect(on);
    if (on)
        sound.PlayEffect("button_click");
    SecurityPlayerPrefs::SetInt(StoreKeys::isEffect, on ? 1 : 0);
    SecurityPlayerPrefs::Save();
    // Must follow SetInt, because ShowSwitches reads the preference back rather than taking the
    // new value.
    ShowSwitches();
}

void PauseWindow::BGSoundSetting()
{
    GameManager* game = GameManager::Instance();
    const bool on = !(SecurityPlayerPrefs::GetInt(StoreKeys::isBGM, 1) == 1);
    if (game)
        game->m_GameData.Bg_Snd = on;
    SoundManager& sound = SoundManager::Instance();
    sound.isBGM(on);
    // The click sounds in both directions here, while the effects switch clicks only when turned
    // on.
    sound.PlayEffect("button_click");
    if (on)
        sound.PlayBGM(engine::Random::Range(0, 2) == 0 ? "play_bgm1" : "play_bgm2", true, true);
    else
        sound.StopBGM(false);
    SecurityPlayerPrefs::SetInt(StoreKeys::isBGM, on ? 1 : 0);
    SecurityPlayerPrefs::Save();
    ShowSwitches();
}

void PauseWindow::Replay()
{
    SoundManager::Instance().PlayEffect("play_click");
    // The callback captures nothing and looks up its managers when it runs, so it does not depend
    // on this window still existing.
    StageExits::CloseThen(*this, [] {
        MatchManager* match = MatchManager::Instance();
        if (!match)
            return;
        // Runs before StartGame, while the moves left are still those of the abandoned attempt.
        if (match->m_CSD && match->m_CSD->limit_Move <= 5)
            match->StageFailCount(true);
        match->Analytics_GameEnd(false);
        if (WindowManager* windows = WindowManager::Instance())
            windows->CloseAll();
        match->StartGame(match->m_StageIndex);
    });
}

void PauseWindow::QuitClick()
{
    StageExits::CloseThen(*this, [] {
        // A missing match skips only the analytics; EndMatch runs either way.
        if (MatchManager* match = MatchManager::Instance())
            match->Analytics_GameEnd(false);
        StageExits::EndMatch();
    });
}
