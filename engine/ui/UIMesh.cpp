/*
 * Appends shapes to one vertex list and one index list, three indices per triangle.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1, Color color)
{
    if (p0.x == p1.x || p0.y == p1.y) return;
    // Indices start after the vertices already present, so shapes can share a mesh: a second quad
    // starts at 4.
    int base = static_cast<int>(vertices.size());
    vertices.push_back({{p0.x, p0.y}, {uv0.x, uv0.y}, color});
    vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}, color});
    vertices.push_back({{p1.x, p1.y}, {uv1.x, uv1.y}, color});
    vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}, color});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void UIMesh::AddFan(const std::vector<UIVertex>& corners)
{
    if (corners.size() < 3) return;
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
    // Five corners give three triangles: 0 1 2, 0 2 3 and 0 3 4.
    for (int i = 1; i + 1 < static_cast<int>(corners.size()); ++i) {
        indices.insert(indices.end(), {base, base + i, base + i + 1});
    }
}

}  // namespace engine
