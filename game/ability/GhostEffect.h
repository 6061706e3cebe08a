#pragma once

#include "game/core/BaseRestore.h"

namespace engine {
class Object;
}

// The ghost's wisp flying from it to a piece it turns into a bomb.
class GhostEffect : public BaseRestore {
public:
    // Seconds of the flight.
    static constexpr float kFlightTime = 1.0f;

    // Flies from the start object to the end object, then goes back to the pool; the last
    // three arguments are not used.
    void SetInfo(engine::Object* start, engine::Object* end, float distance, float startDepth, float endDepth);
    // Goes back to the pool.
    void ReStore();
};
