#pragma once

#include "game/core/GameData.h"
#include "game/core/StateEnums.h"

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class Camera;
}

// The root of the game scene: the player's data, the two cameras and the screen shown.
class GameManager : public engine::Component {
public:
    // The game manager of the game scene, or none.
    static GameManager* Instance();
    // Raised after the screen size changed.
    static inline engine::Event<> ResolutionChange;

    // The interface's camera and the board's (scene settings).
    engine::Camera* m_uICamera = nullptr;
    engine::Camera* m_matchCamera = nullptr;
    // The player's progress and options.
    GameData m_GameData;
    // Read by buttons and windows; cleared while a modal action runs.
    bool IsTouch = true;

    // Switches the screen shown.
    virtual void SetGameState(GAMESTATE state);
    // The screen shown now.
    GAMESTATE GetGameState() const { return m_GameState; }

protected:
    void OnCreate() override;
    void OnRelease() override;

    GAMESTATE m_GameState = GAMESTATE::Main;

private:
    static inline GameManager* s_Instance = nullptr;
};
