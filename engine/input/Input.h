#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/PointerHandler.h"

#include <cstdint>

#include <optional>
#include <vector>

namespace engine {

class BoxCollider;
class Camera;

// Touch, back key, desktop extras (mouse buttons, wheel, modifier keys) and application events.
// The backend queues raw events; the engine delivers them at the start of the frame. One pointer
// (mouse = finger): a press by one button holds it until that button comes up.
class Input {
public:
    enum class EventType { PointerDown, PointerMove, PointerUp, BackKey, AppPause, AppFocus, Quit, Wheel, Modifiers };
    // Modifier keys as bits of a mask.
    enum Modifier : std::uint32_t {
        LeftControl = 1u << 0,
        RightControl = 1u << 1,
        LeftShift = 1u << 2,
        RightShift = 1u << 3,
        LeftAlt = 1u << 4,
        RightAlt = 1u << 5,
    };
    struct RawEvent {
        EventType type;
        Vec2 screen{};
        bool flag = false;
        // The button of a press or release.
        PointerButton button = PointerButton::Left;
        // Wheel steps (positive away from the user).
        float amount = 0;
        // The modifier keys held from now on (a Modifiers event).
        std::uint32_t modifiers = 0;
    };
    struct Hit {
        BoxCollider* collider = nullptr;
        Camera* camera = nullptr;
        Vec3 world{};
    };

    // The running engine's input.
    static Input& Get();

    // Backend use: queue events for the next frame.
    void Push(const RawEvent& event) { m_queue.push_back(event); }
    void PushPointerDown(Vec2 screen, PointerButton button = PointerButton::Left)
    {
        Push({EventType::PointerDown, screen, false, button});
    }
    void PushPointerMove(Vec2 screen) { Push({EventType::PointerMove, screen, false}); }
    void PushPointerUp(Vec2 screen, PointerButton button = PointerButton::Left)
    {
        Push({EventType::PointerUp, screen, false, button});
    }
    void PushWheel(float steps) { Push({EventType::Wheel, {}, false, PointerButton::Left, steps}); }
    void PushModifiers(std::uint32_t held) { Push({EventType::Modifiers, {}, false, PointerButton::Left, 0, held}); }
    void PushBackKey() { Push({EventType::BackKey, {}, false}); }
    void PushAppPause(bool paused) { Push({EventType::AppPause, {}, paused}); }
    void PushAppFocus(bool focused) { Push({EventType::AppFocus, {}, focused}); }
    void PushQuit() { Push({EventType::Quit, {}, false}); }

    // Engine use: delivers the queued events (first step of the frame).
    void Process();

    // True in a frame in which the back key went down.
    bool BackKeyDown() const { return m_backDown; }
    // While locked, no press or enter is delivered (a release still is).
    void SetTouchLock(bool locked) { m_locked = locked; }
    bool TouchLocked() const { return m_locked; }
    // The pointer is held down.
    bool PointerHeld() const { return m_held; }
    // The button that holds the pointer (the last one pressed when none is held).
    PointerButton HeldButton() const { return m_button; }
    // Wheel steps of this frame (positive away from the user), 0 when it did not turn.
    float WheelDelta() const { return m_wheel; }
    // True while the modifier key is held.
    bool ModifierHeld(Modifier key) const { return (m_modifiers & key) != 0; }
    std::uint32_t Modifiers() const { return m_modifiers; }
    // Last known pointer position in screen pixels.
    Vec2 PointerScreen() const { return m_pointer; }
    // The collider that took the current press, or none.
    BoxCollider* PressedCollider() const { return m_pressed; }

    // The front-most collider under a screen point: cameras front to back, then by sort key.
    std::optional<Hit> HitTest(Vec2 screen) const;

    // Raised when the application gains (true) or loses (false) focus.
    Event<bool>& AppFocusChanged() { return m_focus; }

    // Engine use: colliders that can be hit.
    void AddCollider(BoxCollider* collider);
    void RemoveCollider(BoxCollider* collider);

private:
    void Down(Vec2 screen, PointerButton button);
    void Move(Vec2 screen);
    void Up(Vec2 screen, PointerButton button);
    enum class Call { Press, Drag, Enter, Exit, Release, Click };
    void Deliver(BoxCollider* collider, Call call, Vec2 screen, const std::optional<Hit>& hit);

    std::vector<RawEvent> m_queue;
    std::vector<BoxCollider*> m_colliders;
    Event<bool> m_focus;
    BoxCollider* m_pressed = nullptr;
    BoxCollider* m_hovered = nullptr;
    Camera* m_pressCamera = nullptr;
    Vec2 m_pointer{};
    bool m_held = false;
    PointerButton m_button = PointerButton::Left;
    float m_wheel = 0;
    std::uint32_t m_modifiers = 0;
    bool m_backDown = false;
    bool m_locked = false;
};

} // namespace engine
