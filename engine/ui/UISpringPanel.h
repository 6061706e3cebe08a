#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class UIPanel;

// Eases a clipped panel towards a local position, scrolling its content (the clip stays put).
class UISpringPanel : public Component {
public:
    // Starts (or retargets) the spring of the panel on this object; adds the component when missing.
    static UISpringPanel& Begin(Object& panelObject, const Vec3& target, float strength);

    // Where the panel is heading and how hard it is pulled.
    const Vec3& Target() const { return m_target; }
    float Strength() const { return m_strength; }
    // True while moving.
    bool IsMoving() const { return IsEnabled(); }
    // Jumps to the target at once.
    void Finish();

    // Raised once the target is reached.
    Event<>& Finished() { return m_finished; }

protected:
    void OnFrame() override;

private:
    void MoveTo(const Vec3& position);

    Vec3 m_target{};
    float m_strength = 10.0f;
    Event<> m_finished;
};

}  // namespace engine
