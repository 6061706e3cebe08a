#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandler.h"
#include "engine/input/SortKeySource.h"

#include <functional>

namespace engine {

class UISprite;

// A pressable thing: needs a box collider on its object. A click reaches every handler with
// the button's object; pressing scales the object a little as feedback.
class UIButton : public Component, public PointerHandler, public SortKeySource {
public:
    // Told which object was clicked (the button's own).
    using ClickHandler = std::function<void(Object& pressed)>;

    // Adds a click handler; the id removes it again.
    EventHandlerId AddOnClick(ClickHandler handler);
    void RemoveOnClick(EventHandlerId id) { m_click.Remove(id); }
    // Drops every click handler.
    void ClearOnClick() { m_click.Clear(); }

    // A button that is not enabled takes no clicks and shows its disabled colour.
    bool IsEnabledButton() const { return m_interactable; }
    void SetEnabledButton(bool enabled);

    // Scale while held, as a factor of the object's own scale (1 for none).
    void SetPressScale(float factor) { m_pressScale = factor; }
    float PressScale() const { return m_pressScale; }
    // Seconds the press feedback takes.
    void SetPressDuration(float seconds) { m_pressDuration = seconds; }

    // The sprite tinted when the button is disabled (default: one on the object).
    void SetTintTarget(UISprite* sprite) { m_tint = sprite; }
    void SetDisabledColor(const Color& color) { m_disabledColor = color; }

    // Runs the click handlers as a press and release would.
    void Click();

    // Pointer travel (screen pixels) after which a press inside a scroll view is a drag.
    static constexpr float kDragThreshold = 12.0f;

    void OnPointerPress(const PointerEvent& e) override;
    void OnPointerExit(const PointerEvent& e) override;
    void OnPointerEnter(const PointerEvent& e) override;
    void OnPointerRelease(const PointerEvent& e) override;
    void OnPointerClick(const PointerEvent& e) override;

    // Touch order from the widget on the object, else from the widgets below it.
    SortKey GetSortKey() const override;

    void Load(const TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnDeactivate() override;
    void OnFrame() override;

private:
    void ApplyTint();
    bool InsideScrollView() const;
    bool VisibleAt(const Vec3& world) const;

    Event<Object&> m_click;
    bool m_interactable = true;
    float m_pressScale = 1.1f;
    float m_pressDuration = 0.1f;
    UISprite* m_tint = nullptr;
    Color m_disabledColor{0.5f, 0.5f, 0.5f, 1.0f};
    Color m_normalColor = Color::White();
    bool m_tinted = false;
    Vec3 m_baseScale{1, 1, 1};
    bool m_pressed = false;
    float m_pressT = 0.0f;  // 0 released look, 1 pressed look
    Vec2 m_pressScreen{};
};

}  // namespace engine
