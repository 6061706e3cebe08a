#pragma once

#include "game/ui/UI_Base.h"

#include "engine/task/Task.h"

#include <string>

namespace engine {
class Object;
class UILabel;
class UISprite;
}

// The title screen, which is also the loading screen of the start-up: its loading bar, its
// play button and the first change of state once loading ends.
class UI_Main : public UI_Base {
public:
    UI_Main() { m_GameState = GAMESTATE::Main; }

    // The title screen of the scene, or none.
    static UI_Main* Instance();

    // Scene settings no code reads.
    std::string iosSpriteName;
    engine::UISprite* Title = nullptr;
    engine::Object* Bottom_Anchor = nullptr;
    // The loading bar, its background and the progress text.
    engine::UISprite* Progress_bar = nullptr;
    engine::UISprite* Progress_barbg = nullptr;
    engine::UILabel* Porcess_txt = nullptr;
    // The play button (its animator has the bool "BUTTON_MOVE").
    engine::UISprite* titelbtn = nullptr;
    // Steps of a full bar and steps reported so far.
    int m_MaxProcess = 10;
    int m_Process = 0;

    // The bar empty and shown, the progress text hidden.
    void ProgressLoading();
    // One step of the bar.
    void ProgressState();
    // Shows the progress text.
    void ProgresstxtDisplay();
    // Hides the bar, plays the title music and changes state.
    void ProgressLoadingEnd();
    // After loading: the stage list is rebuilt, then the first stage on the first run, else the map.
    void ChanageState();
    // The play button: it moves, and half a second later the state changes.
    void PlayClick();
    // Two title buttons by object name: "Button 1" the map, "Button 2" the stage screen.
    void ButtonClick(engine::Object& obj);

    void StartUI() override {}
    void EndUI() override {}

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    engine::Task Playstart();

    static inline UI_Main* s_Instance = nullptr;
};
