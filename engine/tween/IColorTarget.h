#pragma once

#include "engine/core/Math.h"

namespace engine {

// Something with a colour that colour and alpha tweens can drive (sprites, labels, ...).
// Implemented by components, so a tween on it belongs to the component's object.
class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(const Color& color) = 0;
};

} // namespace engine
