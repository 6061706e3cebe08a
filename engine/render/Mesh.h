#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace engine {

// Triangles in an object's space with texture coordinates; built by code (outlines, masks).
// Texture coordinates past 1 repeat the picture when the renderer is told to repeat.
class Mesh {
public:
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    // Per-vertex tint; empty means white.
    std::vector<Color> colors;
    std::vector<int> triangles;

    // Drops everything.
    void Clear();
    // Recomputes the box around the vertices.
    void RecalculateBounds();
    // Centre and half size of that box.
    const Vec3& BoundsCenter() const { return m_boundsCenter; }
    const Vec3& BoundsExtents() const { return m_boundsExtents; }
    // Sets the box directly.
    void SetBounds(const Vec3& center, const Vec3& extents);
    // Appends another mesh's triangles (no transform).
    void Append(const Mesh& other);

private:
    Vec3 m_boundsCenter;
    Vec3 m_boundsExtents;
};

} // namespace engine
