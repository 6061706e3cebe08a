/*
 * Turns a list of points into a ribbon of triangles and hands it to the draw list. Collect works
 * out a width, colour and texture position for each point from its distance along the line, then
 * passes them to AddStrip, which places two corners per point and joins neighbouring pairs.
 * AddStrip does not transform its points by any object, so they must already be in world space.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Sprite.h"

namespace engine {

void LineRenderer::AddStrip(DrawList& list, const SortKey& key, const std::vector<StripPoint>& points,
                            const Sprite* sprite, Vec2 textureScale, Vec2 textureOffset, BlendMode blend)
{
    const size_t n = points.size();
    if (n < 2)
        return;
    // Kept between frames: drawing allocates nothing once the buffers have grown.
    static thread_local std::vector<ScreenVertex> verts;
    static thread_local std::vector<int> indices;
    verts.clear();
    indices.clear();
    verts.reserve(n * 2);
    indices.reserve((n - 1) * 6);
    // A quarter turn to the left of the direction of travel, in x and y only: a segment along +x
    // has its side at (0, 1).
    auto sideOf = [](Vec3 d) {
        Vec2 s{-d.y, d.x};
        return s.Normalized();
    };
    for (size_t i = 0; i < n; ++i) {
        // The side direction averages the two segments meeting here, so joints do not gape.
        Vec2 side;
        if (i == 0)
            side = sideOf(points[1].position - points[0].position);
        else if (i + 1 == n)
            side = sideOf(points[n - 1].position - points[n - 2].position);
        else
            side = (sideOf(points[i].position - points[i - 1].position) + sideOf(points[i + 1].position - points[i].position)).Normalized();
        // Half the width goes to either side: with width 2 and side (0, 1) the corners lie 1 below
        // and 1 above the point.
        Vec3 h{side.x * points[i].width * 0.5f, side.y * points[i].width * 0.5f, 0};
        float u = points[i].u * textureScale.x + textureOffset.x;
        Vec2 uvA{u, textureOffset.y}, uvB{u, textureScale.y + textureOffset.y};
        if (sprite) {
            uvA = sprite->PageUV(uvA);
            uvB = sprite->PageUV(uvB);
        }
        verts.push_back({list.ToScreen(points[i].position - h), points[i].color, uvA});
        verts.push_back({list.ToScreen(points[i].position + h), points[i].color, uvB});
        if (i + 1 < n) {
            // Point i owns corners 2i and 2i + 1, so the segment from point 1 uses corners 2 to 5,
            // as triangles 2, 3, 4 and 3, 5, 4.
            int v = static_cast<int>(2 * i);
            for (int k : {v, v + 1, v + 2, v + 1, v + 3, v + 2})
                indices.push_back(k);
        }
    }
    list.AddMesh(key, sprite ? sprite->texture : nullptr, verts, indices, blend);
}

void LineRenderer::Load(const TemplateFields& fields)
{
    TexturedRenderable::Load(fields);
    const auto& json = fields.Json();
    if (auto points = json.find("points"); points != json.end() && points->is_array()) {
        // The old points go only when an array is given; an entry that cannot be read is left out,
        // and a z that is not read stays 0.
        m_points.clear();
        for (const auto& p : *points) {
            float v[3] = {0, 0, 0};
            if (TemplateFields::ReadFloats(p, v, 2, 3))
                m_points.push_back({v[0], v[1], v[2]});
        }
    }
    useWorldSpace = fields.Bool("useWorldSpace", useWorldSpace);
    startWidth = fields.Float("startWidth", startWidth);
    endWidth = fields.Float("endWidth", endWidth);
    startColor = fields.GetColor("startColor", startColor);
    endColor = fields.GetColor("endColor", endColor);
    textureScale = fields.GetVec2("textureScale", textureScale);
    textureOffset = fields.GetVec2("textureOffset", textureOffset);
}

void LineRenderer::Collect(DrawList& list)
{
    if (m_points.size() < 2)
        return;
    Mat4 world = GetTransform().WorldMatrix();
    static thread_local std::vector<StripPoint> strip;
    strip.assign(m_points.size(), StripPoint{});
    // Lengths are taken before the transform. Points at x = 0, 1 and 4 get t = 0, 0.25 and 1, so a
    // width from 0.4 to 0 gives 0.4, 0.3 and 0.
    float total = 0;
    for (size_t i = 1; i < m_points.size(); ++i)
        total += Distance(m_points[i], m_points[i - 1]);
    float along = 0;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i > 0)
            along += Distance(m_points[i], m_points[i - 1]);
        // With all points in one place the length is 0, and t stays 0 instead of dividing by it.
        float t = total > 0 ? along / total : 0;
        strip[i].position = useWorldSpace ? m_points[i] : world.MultiplyPoint(m_points[i]);
        strip[i].width = Lerp(startWidth, endWidth, t);
        strip[i].color = Lerp(startColor, endColor, t);
        strip[i].u = t;
    }
    AddStrip(list, GetSortKey(), strip, GetSprite(), textureScale, textureOffset, Blend());
}

} // namespace engine
