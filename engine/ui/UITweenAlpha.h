#pragma once

#include "engine/ui/UITweener.h"

namespace engine {

// Tweens the alpha of the widget or panel on the object.
class UITweenAlpha : public UITweener {
public:
    float from = 1.0f;
    float to = 1.0f;

    void Load(const TemplateFields& fields) override;

protected:
    void OnUpdate(float value, bool finished) override;
};

}  // namespace engine
