#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the object's local Euler angles (degrees) between two values; turns past 360 spin whole.
class UITweenRotation : public UITweener {
public:
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};

    void Load(const TemplateFields& fields) override;

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
