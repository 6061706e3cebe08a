/*
 * Moves a factor between 0 and 1 each frame, eases it and hands the result to the subclass through
 * OnUpdate. OnFrame spends the delay first, turns the remaining time into a share of the duration,
 * and lets the style decide what happens past an end. A tween played once disables the component
 * there, and Play enables it again.
 */
#include "engine/ui/UITweener.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/io/TemplateFields.h"

#include <cmath>

namespace engine {

void UITweener::Play(bool forward)
{
    // The factor is kept, so a reversal midway continues from that point, but the delay is waited
    // out again.
    m_forward = forward;
    m_waited = 0.0f;
    if (!IsEnabled()) SetEnabled(true);
}

void UITweener::ResetToBeginning()
{
    m_factor = m_forward ? 0.0f : 1.0f;
    m_waited = 0.0f;
    Sample(m_factor, false);
}

void UITweener::Sample(float factor, bool finished)
{
    m_factor = Clamp01(factor);
    OnUpdate(Ease(m_factor), finished);
}

float UITweener::Ease(float t) const
{
    switch (m_method) {
    case Method::Linear: return t;
    case Method::EaseIn: return 1.0f - std::sin(0.5f * kPi * (1.0f - t));
    case Method::EaseOut: return std::sin(0.5f * kPi * t);
    case Method::EaseInOut: return t - std::sin(t * 2.0f * kPi) / (2.0f * kPi);
    }
    return t;
}

void UITweener::OnActivate() { m_waited = 0.0f; }

void UITweener::OnFrame()
{
    float dt = m_ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (m_waited < m_delay) {
        m_waited += dt;
        if (m_waited < m_delay) return;
        // Only time beyond the delay counts: delay 0.5, 0.48 waited and a frame of 0.03 leave 0.01
        // to move by.
        dt = m_waited - m_delay;
    }
    float step = m_duration > 0.0f ? dt / m_duration : 1.0f;
    float f = m_factor + (m_forward ? step : -step);
    switch (m_style) {
    case Style::Loop:
        // Keeps the fraction: 1.25 continues at 0.25, and -0.25 in reverse at 0.75. Exactly 1 is
        // left alone.
        if (f > 1.0f || f < 0.0f) f -= std::floor(f);
        Sample(f, false);
        return;
    case Style::PingPong:
        // Bounce off the ends and keep going the other way.
        while (f > 1.0f || f < 0.0f) {
            // 1.25 becomes 0.75 with one flip; 2.5 becomes -0.5, then 0.5, and two flips restore
            // the direction.
            if (f > 1.0f) f = 2.0f - f;
            else f = -f;
            m_forward = !m_forward;
        }
        Sample(f, false);
        return;
    case Style::Once:
        if ((m_forward && f >= 1.0f) || (!m_forward && f <= 0.0f)) {
            Sample(m_forward ? 1.0f : 0.0f, true);
            // Disabled before the event, so a handler that calls Play is not undone afterwards.
            SetEnabled(false);
            m_finished.Raise();
            return;
        }
        Sample(f, false);
        return;
    }
}

void UITweener::Load(const TemplateFields& fields)
{
    m_duration = fields.Float("duration", m_duration);
    m_delay = fields.Float("delay", m_delay);
    // Style and method fall back to once and linear when absent or unknown, not to their current
    // values.
    std::string style = fields.String("style", "once");
    m_style = style == "loop" ? Style::Loop : style == "pingPong" ? Style::PingPong : Style::Once;
    std::string method = fields.String("method", "linear");
    m_method = method == "easeIn"      ? Method::EaseIn
               : method == "easeOut"   ? Method::EaseOut
               : method == "easeInOut" ? Method::EaseInOut
                                       : Method::Linear;
    m_ignoreTimeScale = fields.Bool("ignoreTimeScale", m_ignoreTimeScale);
    if (!fields.Bool("playOnStart", true)) SetEnabled(false);
}

}  // namespace engine
