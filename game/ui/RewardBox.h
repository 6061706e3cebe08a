#pragma once

#include "engine/core/Component.h"

// The box that may fly across the screen once during a stage and offer a reward.
class RewardBox : public engine::Component {
public:
    // Resets the box for a new stage attempt.
    virtual void ReStart() {}
};
