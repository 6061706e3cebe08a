#pragma once

#include "engine/core/Math.h"
#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the object's local scale between two values.
class UITweenScale : public UITweener {
public:
    Vec3 from{1, 1, 1};
    Vec3 to{1, 1, 1};

    void Load(const TemplateFields& fields) override;

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
