#pragma once

#include "game/core/StateEnums.h"

#include "engine/core/Component.h"

// The base of the three screen roots (title, world map, stage). Only the game manager's
// state switch starts and ends a root; exactly one is current at a time.
class UI_Base : public engine::Component {
public:
    // The state for which this root is shown (scene setting).
    GAMESTATE m_GameState = GAMESTATE::Main;

    // Runs when this root becomes the current one.
    virtual void StartUI() = 0;
    // Runs when this root stops being the current one, and when it is destroyed.
    virtual void EndUI() = 0;

    // Reads "m_GameState" by its name.
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnRelease() override;
};
