#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

class UIWidget;

// Shows a value 0..1 on a foreground widget: a filled sprite's fill amount, or the width of
// any other widget.
class UIProgressBar : public Component {
public:
    // Share shown, 0..1.
    float Value() const { return m_value; }
    // Sets the value (clamped to 0..1) and raises Changed when it moved.
    void SetValue(float value);

    // The widget that shows the value; its width when set counts as the full width.
    UIWidget* Foreground() const { return m_foreground; }
    void SetForeground(UIWidget* widget);

    // Raised with the new value when it changes.
    Event<float>& Changed() { return m_changed; }

    void Load(const TemplateFields& fields) override;

protected:
    void OnCreate() override;

private:
    void Apply();

    float m_value = 1.0f;
    UIWidget* m_foreground = nullptr;
    float m_fullWidth = 0;
    Event<float> m_changed;
};

}  // namespace engine
