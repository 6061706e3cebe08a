#pragma once

#include "engine/core/Component.h"

#include <vector>

// The world map's side menu: the option buttons slide out of the menu button and back, the
// sound switches keep their marks, and the rest open their windows.
class MenuManager : public engine::Component {
public:
    static constexpr float kStepHeight = 120.0f;
    static constexpr float kStepTime = 0.1f;

    engine::Object* gamecenter_btn = nullptr;
    std::vector<engine::Object*> m_OptionObjs;
    // Per switch (0 music, 1 effects): the marks shown when it is off and when it is on.
    std::vector<engine::Object*> m_OptionCoverObjs;
    std::vector<engine::Object*> m_OptionCoverObjs2;
    bool isOpen = false;

    // Shows each sound switch's mark.
    void optionchk();
    // Opens or closes the menu.
    void moveToOption();
    void CloseMenu();
    void moveToGameCenter();
    void moveToShop();
    void OpenOptionPopup();
    // Switches the sound effects and stores the choice.
    void EffectSoundSetting();
    // Switches the music and stores the choice.
    void BGSoundSetting();
    // Starts the newest stage.
    void StartBtn();
    // Asks whether to quit.
    void OnExitClick();

    // Runs a bound method by name; false when there is none.
    bool OnButton(const std::string& method);
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override { optionchk(); }
    void OnActivate() override { CloseMenu(); }

private:
    void Slide(bool open);
    void SetMarks(int index, bool on);
    bool OpenWindowWhileTouch(int id);
};
