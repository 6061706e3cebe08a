/*
 * Turns the recent path of an object into a strip that changes width and colour with age. The
 * late-frame hook calls Advance, which ages the points, drops expired ones and lays new ones;
 * Collect reads the same list and adds the object's current position as a head that is not stored.
 * With emission off and the list empty, the hook idles itself until SetEmitting wakes it.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::Load(const TemplateFields& fields)
{
    TexturedRenderable::Load(fields);
    time = fields.Float("time", time);
    startWidth = fields.Float("startWidth", startWidth);
    endWidth = fields.Float("endWidth", endWidth);
    startColor = fields.GetColor("startColor", startColor);
    endColor = fields.GetColor("endColor", endColor);
    minVertexDistance = fields.Float("minVertexDistance", minVertexDistance);
    m_emitting = fields.Bool("emitting", m_emitting);
}

void TrailRenderer::OnLateFrame()
{
    Advance(Time::Delta());
    // Nothing left to age and nothing laid: out of the pass until it emits again.
    if (!m_emitting && m_points.empty())
        SetLateFrameIdle(true);
}

void TrailRenderer::SetEmitting(bool emitting)
{
    m_emitting = emitting;
    // Turning emission off does not idle the pass, because points already laid still have to age
    // out.
    if (emitting)
        SetLateFrameIdle(false);
}

void TrailRenderer::Advance(float seconds)
{
    for (auto& p : m_points)
        p.age += seconds;
    // Oldest points come first, so the expired ones form a prefix. With time 0.5, ages 0.6, 0.5
    // and 0.3 lose the first two.
    size_t aged = 0;
    while (aged < m_points.size() && m_points[aged].age >= time)
        ++aged;
    m_points.erase(m_points.begin(), m_points.begin() + static_cast<std::ptrdiff_t>(aged));
    if (!m_emitting)
        return;
    Vec3 here = GetTransform().Position();
    if (m_points.empty() || Distance(m_points.back().position, here) >= minVertexDistance)
        m_points.push_back({here, 0});
}

void TrailRenderer::Collect(DrawList& list)
{
    if (m_points.empty() || time <= 0)
        return;
    static thread_local std::vector<LineRenderer::StripPoint> strip;
    strip.clear();
    // The head follows the object even between laid points.
    Vec3 head = GetTransform().Position();
    if (m_emitting && Distance(m_points.back().position, head) > 1e-5f)
        strip.push_back({head, startWidth, startColor, 0});
    // Walked newest first, so the strip runs from the object to the tail. At age 0.25 of 0.5, t is
    // 0.5, and widths 0.2 to 0 give 0.1.
    for (auto it = m_points.rbegin(); it != m_points.rend(); ++it) {
        const Point& p = *it;
        float t = Clamp01(p.age / time);
        strip.push_back({p.position, Lerp(startWidth, endWidth, t), Lerp(startColor, endColor, t), t});
    }
    LineRenderer::AddStrip(list, GetSortKey(), strip, GetSprite(), {1, 1}, {0, 0}, Blend());
}

} // namespace engine
