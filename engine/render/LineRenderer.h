#pragma once

#include "engine/core/Math.h"
#include "engine/render/TexturedRenderable.h"

#include <string>
#include <vector>

namespace engine {

struct Sprite;

// A strip of constant or tapering width through a list of points, with a textured material
// stretched along it once (scaled and offset to pick one frame of a sheet).
class LineRenderer : public TexturedRenderable {
public:
    // A point of a strip with its width and colour.
    struct StripPoint {
        Vec3 position;
        float width = 0.1f;
        Color color;
        float u = 0;
    };

    // Points the line runs through, in world space or in the object's space.
    const std::vector<Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec3> points) { m_points = std::move(points); }
    // No points: nothing is drawn.
    void ClearPoints() { m_points.clear(); }
    bool useWorldSpace = true;

    float startWidth = 0.1f, endWidth = 0.1f;
    Color startColor = Color::White(), endColor = Color::White();
    // Material: texture coordinates are scaled, then offset (to show one frame of a sheet).
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};


    // Adds a strip through world points (u along it, v across it), textured by the sprite.
    static void AddStrip(DrawList& list, const SortKey& key, const std::vector<StripPoint>& points,
                         const Sprite* sprite, Vec2 textureScale, Vec2 textureOffset, BlendMode blend);

    void Collect(DrawList& list) override;
    // Reads "points", "useWorldSpace", widths, colours, "textureScale", "textureOffset", "sprite",
    // "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    std::vector<Vec3> m_points;
};

} // namespace engine
