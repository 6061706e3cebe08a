#pragma once

#include "engine/core/Math.h"
#include "engine/task/Task.h"

namespace engine {
class Object;
}

// Small linear moves run as tasks of the window that owns the object.
class TweenTasks {
public:
    // Scale to 1.5 in 0.2 s and, from 0.22 s, back to 1 in 0.2 s.
    static engine::Task Co_Pop(engine::Object* target);
    // Local position to a point in the given seconds.
    static engine::Task Co_Move(engine::Object* target, engine::Vec3 to, float seconds);
    // Local rotation about the screen's axis to an angle in the given seconds.
    static engine::Task Co_Rotate(engine::Object* target, float degrees, float seconds);
    // Local scale to a value in the given seconds.
    static engine::Task Co_Scale(engine::Object* target, float scale, float seconds);
};
