/*
 * Evaluates a cubic Hermite curve through keys that the constructor sorts by time; Evaluate's
 * segment search and Slope's neighbour differences both depend on that order.
 */
#include "engine/core/KeyCurve.h"

#include <algorithm>

namespace engine {

KeyCurve::KeyCurve(std::vector<Vec2> keys) : m_keys(std::move(keys))
{
    std::sort(m_keys.begin(), m_keys.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x; });
}

float KeyCurve::Slope(std::size_t i) const
{
    const std::size_t last = m_keys.size() - 1;
    const Vec2& a = m_keys[i > 0 ? i - 1 : i];
    const Vec2& b = m_keys[i < last ? i + 1 : i];
    // For keys (0, 0), (1, 2), (4, 6) the middle slope is 6 / 4 = 1.5; neighbours at equal times
    // give 0 instead of a division by zero.
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0.0f;
}

float KeyCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0;
    if (time <= m_keys.front().x)
        return m_keys.front().y;
    if (time >= m_keys.back().x)
        return m_keys.back().y;
    std::size_t i = 1;
    while (i + 1 < m_keys.size() && time > m_keys[i].x)
        ++i;
    const Vec2& p0 = m_keys[i - 1];
    const Vec2& p1 = m_keys[i];
    const float span = p1.x - p0.x;
    if (span <= 0)
        return p1.y;
    const float t = (time - p0.x) / span, t2 = t * t, t3 = t2 * t;
    // Slopes are per unit of time while t runs from 0 to 1, hence the factor span.
    const float m0 = Slope(i - 1) * span, m1 = Slope(i) * span;
    return (2 * t3 - 3 * t2 + 1) * p0.y + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * p1.y + (t3 - t2) * m1;
}

}  // namespace engine
