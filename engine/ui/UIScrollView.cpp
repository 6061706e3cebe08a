/*
 * Turns a held pointer into scrolling of a panel's content, then lets it coast and pulls it back
 * inside the clip. Each frame OnFrame takes one of three paths: follow the pointer, settle a
 * release, or coast on the speed that is left. Drags and coasting move the content through
 * MoveRelative. ConstrainOffset measures how far the content is out of place, and
 * RestrictWithinBounds turns that into a jump or into a UISpringPanel on the same object, which
 * then moves the panel in its own frames.
 */
#include "engine/ui/UIScrollView.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpringPanel.h"
#include "engine/ui/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

UIPanel* UIScrollView::Panel() const { return GetObject().GetComponent<UIPanel>(); }

Vec2 UIScrollView::Allowed(Vec2 delta) const
{
    if (m_movement == Movement::Horizontal) delta.y = 0;
    if (m_movement == Movement::Vertical) delta.x = 0;
    return delta;
}

void UIScrollView::MoveRelative(Vec2 delta)
{
    delta = Allowed(delta);
    if (delta.x == 0 && delta.y == 0) return;
    // Without a panel there is no clip to keep in place, so the object itself is moved and its z
    // kept.
    if (UIPanel* panel = Panel()) {
        panel->Scroll(delta);
    } else {
        Vec3 p = GetTransform().LocalPosition();
        GetTransform().SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
    }
}

Rect UIScrollView::ContentBounds() const
{
    // The limits start inside out, so the first corner sets all four edges.
    float x0 = std::numeric_limits<float>::max(), y0 = x0;
    float x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    const Transform& t = GetTransform();
    Mat4 toLocal = t.WorldMatrix().Inverse();
    bool any = false;
    for (UIWidget* w : GetObject().GetComponentsInChildren<UIWidget>()) {
        // A widget on the view's own object, such as a background, is not content and must not
        // stretch the bounds.
        if (&w->GetObject() == &GetObject() || !w->IsActive()) continue;
        for (const Vec3& c : w->WorldCorners()) {
            Vec3 p = toLocal.MultiplyPoint(c);
            x0 = std::min(x0, p.x);
            y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x);
            y1 = std::max(y1, p.y);
            any = true;
        }
    }
    // Keeps the inside-out limits from escaping; ConstrainOffset reads the empty rectangle as
    // nothing to move.
    if (!any) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

Vec2 UIScrollView::ConstrainOffset() const
{
    UIPanel* panel = Panel();
    if (!panel || !panel->Clips()) return {};
    Rect clip = panel->LocalClipRect();
    Rect b = ContentBounds();
    if (b.w <= 0 && b.h <= 0) return {};
    Vec2 offset{};
    // Content smaller than the window sits at its top (or left); larger content may not leave a gap.
    if (b.w <= clip.w) offset.x = clip.x - b.x;
    else if (b.x > clip.x) offset.x = clip.x - b.x;
    else if (b.x + b.w < clip.x + clip.w) offset.x = clip.x + clip.w - (b.x + b.w);
    // y runs upwards, so the top is y + h. With a clip from -200 to 200 and content 1000 high
    // whose top is at 150, the offset is +50. Content taller than the clip can leave a gap at one
    // end only, so one test is enough.
    float top = b.y + b.h, clipTop = clip.y + clip.h;
    if (b.h <= clip.h) offset.y = clipTop - top;
    else if (top < clipTop) offset.y = clipTop - top;
    else if (b.y > clip.y) offset.y = clip.y - b.y;
    // A blocked axis reports no offset, since MoveRelative would drop that move anyway.
    return Allowed(offset);
}

bool UIScrollView::RestrictWithinBounds(bool instant)
{
    Vec2 offset = ConstrainOffset();
    // The offset is in the panel's own units; scrolling moves the panel in its parent's.
    Vec3 s = GetTransform().LocalScale();
    // At a local scale of 2, an offset of 30 panel units becomes a move of 60.
    offset = {offset.x * s.x, offset.y * s.y};
    // Rounding leftovers count as in place, or they would start another spring.
    if (std::fabs(offset.x) < 0.01f && std::fabs(offset.y) < 0.01f) return false;
    m_velocity = {};
    if (instant) {
        // A spring still running would pull the panel away again after the jump.
        if (UISpringPanel* spring = GetObject().GetComponent<UISpringPanel>()) spring->SetEnabled(false);
        MoveRelative(offset);
    } else {
        Vec3 p = GetTransform().LocalPosition();
        // The spring takes an absolute local position, and one already running is retargeted. At
        // strength 13 it closes about a fifth of the gap per frame at 60 frames a second.
        UISpringPanel::Begin(GetObject(), {p.x + offset.x, p.y + offset.y, p.z}, 13.0f);
    }
    return true;
}

Camera* UIScrollView::FindCamera() const
{
    if (UIRoot* root = UIRoot::Find(GetObject())) {
        if (Camera* c = root->GetCamera()) return c;
    }
    // With no camera from a root, the last one in the list that sees this object's layer is taken.
    std::vector<Camera*> cameras = Engine::Get().Cameras();
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        if ((*it)->Sees(GetObject().Layer())) return *it;
    }
    return nullptr;
}

bool UIScrollView::PressedInside() const
{
    BoxCollider* pressed = Input::Get().PressedCollider();
    return pressed && GetObject().IsAncestorOf(pressed->GetObject());
}

void UIScrollView::OnFrame()
{
    Input& input = Input::Get();
    float dt = Time::UnscaledDelta();
    Transform* parent = GetTransform().Parent();
    Camera* camera = FindCamera();
    // Losing the camera during a drag ends it in the same way as lifting the finger.
    if (input.PointerHeld() && PressedInside() && camera) {
        Vec3 world = camera->ScreenToWorld(input.PointerScreen());
        // Measured in the parent's space: the panel's own space moves with each scroll and would
        // distort the next delta.
        Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
        Vec2 here{local.x, local.y};
        // The first held frame has no earlier point to measure from, so it only records the start
        // and stops any coasting or spring.
        if (!m_dragging) {
            m_dragging = true;
            m_moved = false;
            m_last = here;
            m_startScreen = input.PointerScreen();
            m_velocity = {};
            if (UISpringPanel* spring = GetObject().GetComponent<UISpringPanel>()) spring->SetEnabled(false);
            return;
        }
        Vec2 delta = here - m_last;
        // Updated before the threshold test, so travel below the threshold is dropped and the
        // content does not jump when scrolling begins.
        m_last = here;
        // Stays set until the next press, so coming back near the start does not stop the drag.
        if (!m_moved && Distance(input.PointerScreen(), m_startScreen) > UIButton::kDragThreshold) m_moved = true;
        if (!m_moved) return;
        if (m_restrict && m_dragEffect == DragEffect::MomentumAndSpring) {
            // Past the end the content follows the finger only half way, like a rubber band.
            Vec2 off = ConstrainOffset();
            // The offset points back inside, so a delta of the other sign leads further out. With
            // off.x = 50, a delta of -10 becomes -5 while +10 stays whole.
            if (off.x != 0 && (off.x > 0) != (delta.x > 0)) delta.x *= 0.5f;
            if (off.y != 0 && (off.y > 0) != (delta.y > 0)) delta.y *= 0.5f;
        }
        MoveRelative(delta);
        // Averages the old speed with this frame's, so one uneven frame does not decide the throw.
        // From rest, two frames at 600 units per second give 300, then 450.
        if (dt > 0) m_velocity = Lerp(m_velocity, Allowed(delta) / dt, 0.5f);
        return;
    }
    if (m_dragging) {
        m_dragging = false;
        if (m_dragEffect == DragEffect::None || !m_moved) m_velocity = {};
        // Plain Momentum skips the pull back here and meets its bounds in the coasting branch
        // below.
        if (m_restrict && m_dragEffect != DragEffect::Momentum && RestrictWithinBounds(false)) m_velocity = {};
        // Also raised for a press that never passed the threshold. IsDragging is already false for
        // listeners.
        m_dragFinished.Raise();
        return;
    }
    if (m_velocity.Length() > 1.0f && dt > 0) {
        MoveRelative(m_velocity * dt);
        // Exponential decay does not depend on the frame rate: at a dampen of 4, about 2% of the
        // speed is left after one second.
        m_velocity = m_velocity * std::exp(-m_dampen * dt);
        if (m_restrict) {
            Vec2 off = ConstrainOffset();
            if (off.x != 0 || off.y != 0) {
                if (m_dragEffect == DragEffect::MomentumAndSpring) {
                    RestrictWithinBounds(false);
                } else {
                    RestrictWithinBounds(true);
                }
                m_velocity = {};
            }
        }
    } else {
        m_velocity = {};
    }
}

// Drops a drag in progress without raising DragFinished.
void UIScrollView::OnDeactivate()
{
    m_dragging = false;
    m_velocity = {};
}

void UIScrollView::Load(const TemplateFields& fields)
{
    // A missing or unknown movement or effect falls back to the default named here, while the two
    // fields read last keep their current values.
    std::string movement = fields.String("movement", "vertical");
    m_movement = movement == "horizontal"     ? Movement::Horizontal
                 : movement == "unrestricted" ? Movement::Unrestricted
                                              : Movement::Vertical;
    std::string effect = fields.String("dragEffect", "momentumAndSpring");
    m_dragEffect = effect == "none" ? DragEffect::None : effect == "momentum" ? DragEffect::Momentum
                                                                            : DragEffect::MomentumAndSpring;
    m_restrict = fields.Bool("restrictWithinPanel", m_restrict);
    m_dampen = fields.Float("dampen", m_dampen);
}

}  // namespace engine
