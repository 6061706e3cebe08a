#pragma once

#include <string>

namespace engine {

// Implemented by components that take the named calls an animation makes at its keyed times.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    // Called for an event of a playing clip; returns true when the method name was known.
    virtual bool OnAnimationEvent(const std::string& method, const std::string& argument) = 0;
};

} // namespace engine
