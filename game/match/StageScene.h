#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

// The game scene as far as a stage needs it: cameras, pool, the board's managers, effects and
// abilities, the display, the missions and the controller. It starts its stage and lets play begin once the field is
// filled; the back key leaves the game.
class StageScene : public engine::Component {
public:
    // The stage number started.
    int m_Stage = 1;

    // Builds the scene objects and a StageScene that starts stage.
    static StageScene& Build(engine::Scene& scene, int stage);
    // Half the height the board's camera shows, in world units: wide enough for nine cells on a
    // portrait screen.
    static constexpr float kBoardCameraSize = 5.9f;
    // Page pixels per design pixel at which sprites of 100 design pixels per world unit show
    // through the board's camera pixel for pixel, for a frame of that height: a sprite drawn at
    // its own size is then a plain copy, not a stretched one.
    static float SpriteScale(int frameHeight) { return static_cast<float>(frameHeight) / (2.0f * kBoardCameraSize * 100.0f); }

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    int m_framesToPlay = -1;
};
