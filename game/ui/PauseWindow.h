#pragma once

#include "game/ui/BackBaseWindow.h"

namespace engine {
class Object;
class UILabel;
}

// The stage stopped: resume, replay or quit, and the sound and music switches.
class PauseWindow : public BackBaseWindow {
public:
    engine::UILabel* m_title = nullptr;
    engine::UILabel* m_resume = nullptr;
    engine::UILabel* m_replay = nullptr;
    engine::UILabel* m_quit = nullptr;
    engine::Object* m_effectOff = nullptr;
    engine::Object* m_effectOn = nullptr;
    engine::Object* m_bgSoundOff = nullptr;
    engine::Object* m_bgSoundOn = nullptr;

    void OnInit() override;
    // Play goes on.
    void resumeClick() { Close(); }
    // The stage again (a fail counted when 5 or fewer moves were left).
    void Replay();
    // Back to the world map.
    void QuitClick();
    // Flips the sound effects.
    void EffectSoundSetting();
    // Flips the music.
    void BGSoundSetting();
    void BackButtonClick() override { resumeClick(); }

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;

private:
    void ShowSwitches();
};
