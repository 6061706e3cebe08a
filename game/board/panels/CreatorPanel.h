#pragma once

#include "game/board/Panel.h"

#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

// A creator that makes special pieces in the cell it feeds.
class CreatorPanel : public Panel {
public:
    // The handle that turns when the creator produces a piece, or none.
    engine::SpriteRenderer* sr_handle = nullptr;
    // The handle's target rotation: one full turn.
    engine::Vec3 rotation{0, 0, -360};

    // Refused: creators are never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // Turns the handle once.
    void AddAction() override;

protected:
    void OnCreate() override;
};
