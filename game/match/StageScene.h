#pragma once

#include "engine/core/Component.h"

namespace engine {
class Scene;
}

// The game scene as far as a stage needs it: cameras, pool, the board's managers, effects and
// abilities, the display, the missions, the controller, the services and the windows. It starts
// its stage and lets play begin once the field is filled.
class StageScene : public engine::Component {
public:
    // The stage number started.
    int m_Stage = 1;

    // Builds the scene objects and a StageScene that starts stage.
    static StageScene& Build(engine::Scene& scene, int stage);

protected:
    void OnBegin() override;
    void OnFrame() override;

private:
    int m_framesToPlay = -1;
};
