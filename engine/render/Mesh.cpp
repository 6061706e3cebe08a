/*
 * Holds a triangle mesh's arrays and its bounding box. The box does not follow edits to the
 * vertices: Append leaves it as it was until RecalculateBounds or SetBounds is called.
 */
#include "engine/render/Mesh.h"

#include <algorithm>

namespace engine {

void Mesh::Clear()
{
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
    m_boundsCenter = m_boundsExtents = {};
}

void Mesh::RecalculateBounds()
{
    if (vertices.empty()) {
        m_boundsCenter = m_boundsExtents = {};
        return;
    }
    Vec3 lo = vertices[0], hi = vertices[0];
    for (const Vec3& v : vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    // For x from -1 to 3 the centre is 1 and the extent 2.
    m_boundsCenter = (lo + hi) * 0.5f;
    m_boundsExtents = (hi - lo) * 0.5f;
}

void Mesh::SetBounds(const Vec3& center, const Vec3& extents)
{
    m_boundsCenter = center;
    m_boundsExtents = extents;
}

void Mesh::Append(const Mesh& other)
{
    // Taken before the insert: after 4 vertices, the other mesh's triangle 0, 1, 2 becomes 4, 5,
    // 6.
    int base = static_cast<int>(vertices.size());
    bool hadColors = !colors.empty() || !other.colors.empty();
    // If either mesh has colours, both need one per vertex; this mesh's are filled up with white
    // while vertices still has its old count.
    if (hadColors) {
        colors.resize(vertices.size(), Color::White());
    }
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    uv.resize(base, Vec2{});
    for (size_t i = 0; i < other.vertices.size(); ++i)
        uv.push_back(i < other.uv.size() ? other.uv[i] : Vec2{});
    if (hadColors)
        for (size_t i = 0; i < other.vertices.size(); ++i)
            colors.push_back(i < other.colors.size() ? other.colors[i] : Color::White());
    for (int t : other.triangles)
        triangles.push_back(base + t);
}

} // namespace engine
