#pragma once

#include "engine/core/Component.h"

#include <functional>

namespace engine {
class Engine;
class Scene;
}

// The game scene "Threematch" and the splash scene, both built from their templates under
// scene/. The component in the game scene lets play begin when a stage has started and the
// goals window is not there to close, and starts the stage asked for on the command line
// once the start-up has left the title.
class StageScene : public engine::Component {
public:
    // The stage to start after the start-up; 0 for none.
    int m_Stage = 0;

    // Registers the splash scene (loaded first) and the game scene on the engine; stage is
    // started after the start-up when above 0.
    // afterBuild runs on the game scene once it is built.
    static void RegisterScenes(engine::Engine& engine, int stage = 0,
        std::function<void(engine::Scene&)> afterBuild = {});
    // Fills scene with the game scene; false (and a log line) when its template is missing.
    static bool Build(engine::Scene& scene, int stage = 0);
    // Fills scene with the splash scene; false when its template is missing.
    static bool BuildSplash(engine::Scene& scene);
    // Half the height the board's camera shows, in world units: wide enough for nine cells on a
    // portrait screen.
    static constexpr float kBoardCameraSize = 5.9f;
    // Page pixels per design pixel at which sprites of 100 design pixels per world unit show
    // through the board's camera pixel for pixel, for a frame of that height: a sprite drawn at
    // its own size is then a plain copy, not a stretched one.
    static float SpriteScale(int frameHeight) { return static_cast<float>(frameHeight) / (2.0f * kBoardCameraSize * 100.0f); }

protected:
    void OnFrame() override;

private:
    int m_framesToPlay = -1;
};
