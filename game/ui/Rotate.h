#pragma once

#include "engine/core/Component.h"

// Turns its object about the screen's depth axis at a steady speed.
class Rotate : public engine::Component {
public:
    // Degrees per second.
    float speed = 0;
    engine::Transform* m_myTransform = nullptr;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override { m_myTransform = &GetTransform(); }
    void OnFrame() override;
};
