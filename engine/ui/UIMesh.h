#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// One corner of an interface triangle: position in the widget's own units, page texture
// coordinate and tint.
struct UIVertex {
    Vec2 position;
    Vec2 uv;
    Color color;
};

// Triangles a widget draws with one texture, in the widget's local space.
class UIMesh {
public:
    // Drops every triangle.
    void Clear()
    {
        vertices.clear();
        indices.clear();
    }
    // True when there is nothing to draw.
    bool Empty() const { return indices.empty(); }

    // A quad from two opposite corners, texture corners to match.
    void AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color);
    // A convex polygon as a fan from its first corner.
    void AddFan(const std::vector<UIVertex>& corners);

    std::vector<UIVertex> vertices;
    std::vector<int> indices;
};

}  // namespace engine
