#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace engine {

class BoxCollider;
class Camera;

// Touch, back key and application events. The backend queues raw events; the engine
// delivers them at the start of the frame. One pointer (mouse = finger).
class Input {
public:
    enum class EventType { PointerDown, PointerMove, PointerUp, BackKey, AppPause, AppFocus, Quit };
    struct RawEvent {
        EventType type;
        Vec2 screen{};
        bool flag = false;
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
    void PushPointerDown(Vec2 screen) { Push({EventType::PointerDown, screen, false}); }
    void PushPointerMove(Vec2 screen) { Push({EventType::PointerMove, screen, false}); }
    void PushPointerUp(Vec2 screen) { Push({EventType::PointerUp, screen, false}); }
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
    void Down(Vec2 screen);
    void Move(Vec2 screen);
    void Up(Vec2 screen);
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
    bool m_backDown = false;
    bool m_locked = false;
};

} // namespace engine
