#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {

class Camera;
class UIPanel;

// Drags the content of a clipped panel on its object: a press on anything below it that moves
// beyond a few pixels scrolls; the content coasts on release and springs back inside the clip.
class UIScrollView : public Component {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    // Axes a drag may scroll along.
    Movement GetMovement() const { return m_movement; }
    void SetMovement(Movement movement) { m_movement = movement; }
    // What happens after the finger lifts: nothing, coasting, coasting and springing back.
    DragEffect GetDragEffect() const { return m_dragEffect; }
    void SetDragEffect(DragEffect effect) { m_dragEffect = effect; }
    // Keeps the content within the clip after a drag.
    bool RestrictWithinPanel() const { return m_restrict; }
    void SetRestrictWithinPanel(bool on) { m_restrict = on; }
    // How fast the coasting dies away (per second).
    void SetDampen(float perSecond) { m_dampen = perSecond; }

    // The clipped panel scrolled (on the same object).
    UIPanel* Panel() const;
    // Scrolls the content by delta (in the panel's parent's units), along the allowed axes only.
    void MoveRelative(Vec2 delta);
    // The content's rectangle in the panel's units: every active widget below.
    Rect ContentBounds() const;
    // The move that brings the content back inside the clip (zero when it is inside).
    Vec2 ConstrainOffset() const;
    // Brings the content inside the clip, at once or with the spring; false when it already was.
    bool RestrictWithinBounds(bool instant);

    // True while a finger holds the content.
    bool IsDragging() const { return m_dragging; }
    // Scroll speed in units per second while coasting.
    Vec2 Velocity() const { return m_velocity; }
    // Stops coasting.
    void StopMomentum() { m_velocity = {}; }

    // Raised when a drag ends.
    Event<>& DragFinished() { return m_dragFinished; }

    void Load(const TemplateFields& fields) override;

protected:
    void OnDeactivate() override;
    void OnFrame() override;

private:
    Camera* FindCamera() const;
    bool PressedInside() const;
    Vec2 Allowed(Vec2 delta) const;

    Movement m_movement = Movement::Vertical;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrict = true;
    float m_dampen = 4.0f;
    bool m_dragging = false;
    bool m_moved = false;
    Vec2 m_last{};
    Vec2 m_startScreen{};
    Vec2 m_velocity{};
    Event<> m_dragFinished;
};

}  // namespace engine
