/*
 * Moves a panel towards a target by a share of the remaining gap each frame, using the enabled
 * flag as its running state. Begin stores the target and enables the component, and OnFrame steps
 * through MoveTo. Finish lands on the target, disables the component and raises the event.
 */
#include "engine/ui/UISpringPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/ui/UIPanel.h"

#include <cmath>

namespace engine {

UISpringPanel& UISpringPanel::Begin(Object& panelObject, const Vec3& target, float strength)
{
    UISpringPanel* spring = panelObject.GetComponent<UISpringPanel>();
    if (!spring) spring = &panelObject.AddComponent<UISpringPanel>();
    spring->m_target = target;
    spring->m_strength = strength;
    spring->SetEnabled(true);
    // No pull would never arrive: go there at once.
    if (!(strength > 0)) spring->Finish();
    return *spring;
}

void UISpringPanel::MoveTo(const Vec3& position)
{
    Transform& t = GetTransform();
    Vec3 now = t.LocalPosition();
    if (UIPanel* panel = GetObject().GetComponent<UIPanel>()) {
        panel->Scroll({position.x - now.x, position.y - now.y});
        // Scroll takes only x and y, so z is set afterwards, with x and y read again.
        t.SetLocalPosition({t.LocalPosition().x, t.LocalPosition().y, position.z});
    } else {
        t.SetLocalPosition(position);
    }
}

void UISpringPanel::Finish()
{
    MoveTo(m_target);
    // Disabled before the event, so a listener may begin a new spring.
    SetEnabled(false);
    m_finished.Raise();
}

void UISpringPanel::OnFrame()
{
    float dt = Time::UnscaledDelta();
    Vec3 now = GetTransform().LocalPosition();
    // Frame-rate independent approach: the same share of the gap closes per second.
    float k = 1.0f - std::exp(-m_strength * dt);
    Vec3 next = Lerp(now, m_target, k);
    if ((next - m_target).Length() < 0.5f) {
        Finish();
        return;
    }
    MoveTo(next);
}

}  // namespace engine
