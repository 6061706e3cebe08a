#pragma once

#include "engine/core/Component.h"

namespace engine {
class ClipPlayer;
}

// Starts its object's default clip at a random point so that copies do not move in step.
class RandomAnimation : public engine::Component {
public:
    engine::ClipPlayer* _Animation = nullptr;

protected:
    void OnCreate() override;
    void OnActivate() override;
};
