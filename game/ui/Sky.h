#pragma once

#include "engine/core/Component.h"

namespace engine {
class UIScrollingTexture;
}

// Scrolls a repeating sky picture sideways at a steady speed, on the fixed step.
class Sky : public engine::Component {
public:
    float speed = 0.5f;
    float newOffest = 0;
    engine::UIScrollingTexture* target = nullptr;

    // Moves the sky on by one step of this many seconds.
    void Step(float seconds);

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnActivate() override;

private:
    engine::Task Scroll();
};
