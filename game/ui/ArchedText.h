#pragma once

#include "engine/core/Component.h"
#include "engine/core/KeyCurve.h"

#include <cstdint>

namespace engine {
class TextMesh;
}

// Bends a mesh text along a curve: each letter rises by the curve's height at its place
// across the text and leans with the curve's slope.
class ArchedText : public engine::Component {
public:
    engine::TextMesh* textComponent = nullptr;
    engine::KeyCurve vertexCurve{{{0, 0}, {0.5f, 0.25f}, {1, 0}}};
    float curveScale = 100;

    // Lays the text out flat again and bends it.
    void Bend();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;

private:
    engine::Task BendOnChange();
    std::uint64_t m_bentVersion = 0;
};
