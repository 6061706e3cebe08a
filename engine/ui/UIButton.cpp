/*
 * Turns pointer events into clicks and a scale animation. Press, enter, exit and release only set
 * the held flag; OnFrame then eases the object's scale towards the matching look. Clicks pass the
 * drag and clipping checks before reaching Click, which code can also call directly. Disabling
 * swaps the tint sprite's colour until the button is enabled again.
 */
#include "engine/ui/UIButton.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace engine {

EventHandlerId UIButton::AddOnClick(ClickHandler handler) { return m_click.Add(std::move(handler)); }

void UIButton::OnCreate()
{
    m_baseScale = GetTransform().LocalScale();
    // A target set earlier, by Load or SetTintTarget, wins over the sprite on the object.
    if (!m_tint) m_tint = GetObject().GetComponent<UISprite>();
    ApplyTint();
}

void UIButton::SetEnabledButton(bool enabled)
{
    if (enabled == m_interactable) return;
    m_interactable = enabled;
    // Dropping the hold lets OnFrame ease the scale back while the button is disabled.
    if (!enabled) m_pressed = false;
    ApplyTint();
}

void UIButton::ApplyTint()
{
    if (!m_tint) return;
    Color now = m_tint->GetColor();
    // The tinted flag makes each swap happen once; saving again while tinted would store the
    // disabled colour as the normal one. Alpha comes from the sprite's present colour both ways,
    // so a fade in progress is kept.
    if (!m_interactable && !m_tinted) {
        // Keep the colour the sprite has now, so enabling gives back whatever the game set.
        m_normalColor = now;
        m_tinted = true;
        m_tint->SetColor({m_disabledColor.r, m_disabledColor.g, m_disabledColor.b, now.a});
    } else if (m_interactable && m_tinted) {
        m_tinted = false;
        m_tint->SetColor({m_normalColor.r, m_normalColor.g, m_normalColor.b, now.a});
    }
}

void UIButton::Click()
{
    if (!m_interactable || !IsActive()) return;
    m_click.Raise(GetObject());
}

bool UIButton::InsideScrollView() const { return GetObject().GetComponentInParent<UIScrollView>() != nullptr; }

bool UIButton::VisibleAt(const Vec3& world) const
{
    UIPanel* panel = UIPanel::Find(GetObject());
    return !panel || panel->IsVisible(world);
}

void UIButton::OnPointerPress(const PointerEvent& e)
{
    if (!m_interactable || !VisibleAt(e.world)) return;
    // The base scale is read only at full rest. Read halfway through the animation, it would
    // include part of the press factor, and quick repeated presses would make the button grow.
    if (!m_pressed && m_pressT == 0.0f) m_baseScale = GetTransform().LocalScale();
    m_pressed = true;
    m_pressScreen = e.screen;
}

void UIButton::OnPointerEnter(const PointerEvent&)
{
    // Back over the button while still held: look pressed again.
    if (m_interactable && Input::Get().PressedCollider() && &Input::Get().PressedCollider()->GetObject() == &GetObject())
        m_pressed = true;
}

void UIButton::OnPointerExit(const PointerEvent&) { m_pressed = false; }

void UIButton::OnPointerRelease(const PointerEvent&) { m_pressed = false; }

void UIButton::OnPointerClick(const PointerEvent& e)
{
    // A press that became a scroll is no click, nor is one on a part its panel clips away.
    if (InsideScrollView() && Distance(e.screen, m_pressScreen) > kDragThreshold) return;
    if (!VisibleAt(e.world)) return;
    Click();
}

void UIButton::OnFrame()
{
    float target = m_pressed ? 1.0f : 0.0f;
    // At rest the scale is left alone, so other code may change it. The exact comparison works
    // because min and max below land on the target itself.
    if (m_pressT == target) return;
    // With a duration of 0.1 and a frame of 0.025 seconds the step is 0.25, so a press scale of
    // 1.1 gives a factor of 1.025 after one frame. A duration of zero or less finishes in one
    // frame.
    float step = m_pressDuration > 0 ? Time::UnscaledDelta() / m_pressDuration : 1.0f;
    m_pressT = target > m_pressT ? std::min(target, m_pressT + step) : std::max(target, m_pressT - step);
    float f = Lerp(1.0f, m_pressScale, m_pressT);
    GetTransform().SetLocalScale(m_baseScale * f);
}

void UIButton::OnDeactivate()
{
    // A button hidden while held comes back at its own size.
    if (m_pressT != 0.0f) GetTransform().SetLocalScale(m_baseScale);
    m_pressed = false;
    m_pressT = 0.0f;
}

SortKey UIButton::GetSortKey() const { return UIWidget::SortKeyOf(GetObject()); }

void UIButton::Load(const TemplateFields& fields)
{
    m_interactable = fields.Bool("enabled", m_interactable);
    m_pressScale = fields.Float("pressScale", m_pressScale);
    m_pressDuration = fields.Float("pressDuration", m_pressDuration);
    m_disabledColor = fields.GetColor("disabledColor", m_disabledColor);
    if (fields.Has("tintTarget")) m_tint = fields.ComponentAt<UISprite>("tintTarget");
}

}  // namespace engine
