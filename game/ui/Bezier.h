#pragma once

#include "engine/core/Math.h"

// Curve points for the flying goal icons.
class Bezier {
public:
    // The quadratic curve through start, bent towards control, ending at end, at t in 0..1.
    static engine::Vec3 Bezier2(const engine::Vec3& start, const engine::Vec3& control, const engine::Vec3& end, float t)
    {
        const float u = 1 - t;
        return start * (u * u) + control * (2 * t * u) + end * (t * t);
    }
    static engine::Vec2 Bezier2(engine::Vec2 start, engine::Vec2 control, engine::Vec2 end, float t)
    {
        const float u = 1 - t;
        return start * (u * u) + control * (2 * t * u) + end * (t * t);
    }
};
