#pragma once

#include "engine/core/Component.h"
#include "engine/render/AnimationEventReceiver.h"

// Relays two animation events to the animator's bool "SCALE_CHK".
class ScaleAni : public engine::Component, public engine::AnimationEventReceiver {
public:
    // ScaleAnichk sets the bool, Scaleidlechk clears it.
    bool OnAnimationEvent(const std::string& method, const std::string& argument) override;
};
