/*
 * Keeps a share between 0 and 1 and shows it on a foreground widget through Apply, which does
 * nothing until there is one.
 */
#include "engine/ui/UIProgressBar.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UISprite.h"

#include <cmath>

namespace engine {

void UIProgressBar::SetForeground(UIWidget* widget)
{
    m_foreground = widget;
    m_fullWidth = widget ? widget->Width() : 0;
    Apply();
}

void UIProgressBar::SetValue(float value)
{
    // NaN and infinities become 0; NaN would differ from any stored value and raise Changed every
    // time.
    if (!std::isfinite(value)) value = 0;
    value = Clamp01(value);
    if (value == m_value) return;
    m_value = value;
    // The widget is updated before listeners hear of the change.
    Apply();
    m_changed.Raise(m_value);
}

void UIProgressBar::Apply()
{
    if (!m_foreground) return;
    auto* sprite = dynamic_cast<UISprite*>(m_foreground);
    if (sprite && sprite->GetType() == UISprite::Type::Filled) {
        sprite->SetFillAmount(m_value);
    } else {
        // Scaled from the remembered full width, not the current one, so repeated changes do not
        // add up.
        m_foreground->SetWidth(m_fullWidth * m_value);
    }
}

void UIProgressBar::OnCreate()
{
    if (!m_foreground) {
        for (std::size_t i = 0; i < GetObject().ChildCount() && !m_foreground; ++i)
            m_foreground = GetObject().Child(i)->GetComponent<UISprite>();
        // Taken before Apply narrows the widget.
        if (m_foreground) m_fullWidth = m_foreground->Width();
    }
    Apply();
}

void UIProgressBar::Load(const TemplateFields& fields)
{
    m_value = Clamp01(fields.Float("value", m_value));
    if (fields.Has("foreground")) {
        m_foreground = fields.ComponentAt<UIWidget>("foreground");
        if (m_foreground) m_fullWidth = m_foreground->Width();
    }
}

}  // namespace engine
