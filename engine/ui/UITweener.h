#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Base of the interface's tween components: drives a value from a start to an end over a
// duration, once, looping or back and forth, while the component is enabled.
class UITweener : public Component {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

    // Seconds from start to end (one leg of a loop).
    float Duration() const { return m_duration; }
    void SetDuration(float seconds) { m_duration = seconds; }
    // Seconds waited before the first leg.
    float Delay() const { return m_delay; }
    void SetDelay(float seconds) { m_delay = seconds; }
    // Once, looping from the start, or back and forth.
    Style GetStyle() const { return m_style; }
    void SetStyle(Style style) { m_style = style; }
    // Easing of each leg.
    void SetMethod(Method method) { m_method = method; }
    // Runs on real time instead of game time (on by default: menus move while the game is paused).
    void SetIgnoreTimeScale(bool on) { m_ignoreTimeScale = on; }

    // Plays from where it is towards the end.
    void PlayForward() { Play(true); }
    // Plays from where it is back towards the start.
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the start of the current direction, with the start value applied.
    void ResetToBeginning();
    // Applies the value at a point of the tween (0 start, 1 end).
    void Sample(float factor, bool finished);
    // Where the tween stands, 0..1.
    float Factor() const { return m_factor; }
    bool Forward() const { return m_forward; }

    // Raised when a tween played once reaches its end.
    Event<>& Finished() { return m_finished; }

    void Load(const TemplateFields& fields) override;

protected:
    // Applies the eased value (0 start, 1 end).
    virtual void OnUpdate(float value, bool finished) = 0;
    void OnActivate() override;
    void OnFrame() override;

private:
    float Ease(float t) const;

    float m_duration = 1.0f;
    float m_delay = 0.0f;
    Style m_style = Style::Once;
    Method m_method = Method::Linear;
    bool m_ignoreTimeScale = true;
    bool m_forward = true;
    float m_factor = 0.0f;
    float m_waited = 0.0f;
    Event<> m_finished;
};

}  // namespace engine
