#pragma once

#include "engine/core/Component.h"

namespace engine {
class UIWidget;
}

// Keeps a widget anchored to the bottom clear of the strip of the screen outside the safe
// area: its bottom anchor offset grows by that strip's height in interface units.
class HightController : public engine::Component {
public:
    engine::UIWidget* m_target = nullptr;
    int m_bottomAnchorAbsolute = 0;
    bool m_init = false;

    // Moves the target's bottom anchor by the unsafe strip; returns the strip in interface
    // units (0 when the safe area covers the screen or nothing was moved).
    int Apply();

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnActivate() override { Apply(); }

private:
    void TakeOffset();
};
