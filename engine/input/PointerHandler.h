#pragma once

#include "engine/core/Math.h"

namespace engine {

class BoxCollider;
class Camera;

// The mouse button behind a pointer event; a finger is the left button.
enum class PointerButton { Left, Right, Middle };

// One pointer event as a handler sees it.
struct PointerEvent {
    Vec2 screen;
    Vec3 world;
    const Camera* camera = nullptr;
    BoxCollider* collider = nullptr;
    // The button that holds the pointer.
    PointerButton button = PointerButton::Left;
};

// Implemented by components that react to touches on a collider of their object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    // The pointer went down on this object.
    virtual void OnPointerPress(const PointerEvent&) {}
    // The held pointer moved onto this object.
    virtual void OnPointerEnter(const PointerEvent&) {}
    // The pointer that went down on this object moved (anywhere).
    virtual void OnPointerDrag(const PointerEvent&) {}
    // The held pointer left this object.
    virtual void OnPointerExit(const PointerEvent&) {}
    // The pointer that went down on this object came up (anywhere).
    virtual void OnPointerRelease(const PointerEvent&) {}
    // The pointer went down and came up on this object.
    virtual void OnPointerClick(const PointerEvent&) {}
};

} // namespace engine
