#pragma once

#include "game/core/AppEnums.h"
#include "game/core/GameData.h"
#include "game/core/StateEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/task/Task.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
enum class SystemLanguage;
}

class UI_Base;

// The root of the game scene: sets the application up, owns the player's data, fits the two
// cameras to the screen, switches the three screen roots and brings the services up in order.
class GameManager : public engine::Component {
public:
    using Achivenment = ::Achivenment;

    // Screen size as last seen (the desktop has one refresh rate: the fixed step's).
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 60;
        bool operator==(const Resolution&) const = default;
    };
    // Orthographic sizes of the board's and the interface's cameras for a screen.
    struct CameraSizes {
        float match = 5.9f;
        float ui = 1.0f;
    };

    // The game manager of the game scene, or none.
    static GameManager* Instance();
    // Raised after the screen size changed.
    static inline engine::Event<> ResolutionChange;

    // The interface's camera and the board's (scene settings).
    engine::Camera* m_uICamera = nullptr;
    engine::Camera* m_matchCamera = nullptr;
    // The screen roots (scene setting).
    std::vector<UI_Base*> m_uiRootInfo;
    // The player's progress and options.
    GameData m_GameData;
    // The root shown now.
    UI_Base* m_CrruntUI = nullptr;
    // Started from the level editor's play button: start-up goes straight to the stage screen.
    bool isPlayFromEditor = false;
    // Read by buttons and windows; cleared while a modal action runs.
    bool IsTouch = true;
    // Unused here: the zip password is a setting of the secrets file, read where zips are opened.
    std::string m_zipCode;
    // Start-up asks for the terms agreement (scene setting).
    bool m_Agreement = false;
    // The screen as last seen.
    Resolution m_currentResolution;
    int m_currentScreenHeight = 0;
    int m_currentScreenWidth = 0;
    // The notification permission was granted.
    bool IsRequestNotificationPermission = false;
    // Run the start-up at the first frame (scene setting; stage-only test scenes leave it off).
    bool m_StartUp = true;

    // Camera sizes for a screen of this many pixels.
    static CameraSizes FitSizes(int width, int height);
    // Text language code of a device language.
    static std::string LanguageCode(engine::SystemLanguage language);
    // Text language code of this device's language.
    static std::string LanguageCode();

    // Switches the screen root shown; asking for the state shown does nothing.
    virtual void SetGameState(GAMESTATE state);
    // The state of the root shown (the state last asked for when the scene has no roots).
    GAMESTATE GetGameState() const;
    // Compares with the state shown; false (and an error line) without a game manager.
    static bool EqualCurrentGameState(GAMESTATE state);

    // Starts a stage: its background now, the stage a frame later.
    void GameStart(int stage);
    // The start-up, one step a frame; started before the first frame.
    engine::Task StartProcess();
    // True once the start-up has switched away from the title.
    bool StartProcessDone() const { return m_startProcessDone; }
    // Loads the eight tables in the start-up's order: text, gold box, store, daily reward, buy
    // price, achievements, free coin, free box.
    static void LoadTables();
    // Loads the saved progress; signs in on the first run or when not signed in.
    void MyDataload();
    // Asks the platform for the notification permission and waits for the answer.
    engine::Task RequestNotificationPermission();
    // Fits the cameras again and raises ResolutionChange when the screen changed.
    void ResolutionCheck();

    // Leaderboard reports: type 0 best score (also stored), 2 newest stage, 3 stars held.
    void GPGS_LeaderBoardUpdate(int type, int value);
    // Unlocks every achievement of the family whose threshold value reaches.
    void GPGS_AchivenmentCompare(Achivenment type, int value);
    // Unlocks the family's next achievement and moves its progress index on.
    void GPGS_AchivementUpdate(Achivenment type);

    // Developer builds only: the sandbox, stage unlock and ad-test modes, switched on by marker
    // folders inside the data folder. Player builds always answer false.
    static bool SandBoxMode();
    static bool AdTest();
    // Stage unlock mode: every stage cleared with three stars; false when the mode is off.
    bool ModeCheck();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnLateFrame() override;
    void OnRelease() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    // The state asked for last, for scenes without roots.
    GAMESTATE m_GameState = GAMESTATE::Main;

private:
    void Init();
    void CameraSetting();
    engine::Task Co_GameStart(int stage);
    // The progress index of a family, as a field of the saved data.
    int& AchivementIndex(Achivenment type);

    bool m_startProcessDone = false;
    static inline GameManager* s_Instance = nullptr;
};
