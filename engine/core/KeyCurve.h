#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// A smooth curve through keys (time, value): cubic between keys with each key's slope taken
// from its neighbours; flat outside the first and last key.
class KeyCurve {
public:
    KeyCurve() = default;
    // Keys in any order; they are sorted by time.
    explicit KeyCurve(std::vector<Vec2> keys);

    // The value at this time; 0 without keys.
    float Evaluate(float time) const;
    const std::vector<Vec2>& Keys() const { return m_keys; }

private:
    float Slope(std::size_t i) const;
    std::vector<Vec2> m_keys;
};

}  // namespace engine
