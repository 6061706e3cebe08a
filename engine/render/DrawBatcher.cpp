/*
 * Sorts incoming triangles into groups of equal state while keeping the picture the same. Add()
 * appends the geometry to shared arrays and records a piece pointing into them, in an earlier
 * group if nothing in between overlaps, else in a new one. Flush() then has Build() gather one
 * group at a time into the output arrays and empties the shared ones, so piece offsets hold just
 * until the next flush.
 */
#include "engine/render/DrawBatcher.h"

#include "engine/render/PixelRect.h"

namespace engine {

namespace {

bool Same(const DrawBatcher::State& a, const DrawBatcher::State& b)
{
    if (a.texture != b.texture || a.blend != b.blend || a.clip.has_value() != b.clip.has_value())
        return false;
    return !a.clip || SDL_RectEquals(&*a.clip, &*b.clip);
}

} // namespace

bool DrawBatcher::Overlaps(const Group& group, const SDL_Rect& bounds)
{
    if (!Intersects(group.bounds, bounds))
        return false;
    // The group's bounds are a union that may include gaps between pieces, so a hit there is
    // confirmed piece by piece.
    for (const Piece& p : group.pieces)
        if (Intersects(p.bounds, bounds))
            return true;
    return false;
}

void DrawBatcher::Add(const State& state, const SDL_Rect& around, std::span<const SDL_Vertex> vertices,
                      std::span<const int> indices)
{
    State s = state;
    SDL_Rect bounds = around;
    if (!m_reorder) {
        if (s.clip && !SDL_IntersectRect(&around, &*s.clip, &bounds))
            return;
    } else if (s.clip && Contains(*s.clip, around))
        s.clip.reset();
    else if (s.clip && !SDL_IntersectRect(&around, &*s.clip, &bounds))
        return;
    if (vertices.empty() || indices.empty() || bounds.w <= 0 || bounds.h <= 0)
        return; // touches no pixel
    size_t target = m_used;
    for (size_t back = 0; back < (m_reorder ? kLookBack : 1) && back < m_used; ++back) {
        const Group& g = m_groups[m_used - 1 - back];
        // Tested before overlap because joining this group is fine even where pieces overlap: the
        // new one is appended and drawn after them. Passing over a group of another state,
        // however, requires that no pixels are shared.
        if (Same(g.state, s)) {
            target = m_used - 1 - back;
            break;
        }
        if (Overlaps(g, bounds))
            break;
    }
    if (target == m_used) {
        // Groups past m_used are leftovers from earlier flushes, reused to keep their pieces'
        // capacity.
        if (m_groups.size() == m_used)
            m_groups.emplace_back();
        Group& g = m_groups[m_used++];
        g.state = s;
        g.bounds = bounds;
        g.pieces.clear();
    } else {
        SDL_UnionRect(&m_groups[target].bounds, &bounds, &m_groups[target].bounds);
    }
    Piece piece;
    piece.bounds = bounds;
    piece.firstVertex = static_cast<int>(m_vertices.size());
    piece.vertexCount = static_cast<int>(vertices.size());
    piece.firstIndex = static_cast<int>(m_indices.size());
    piece.indexCount = static_cast<int>(indices.size());
    m_vertices.insert(m_vertices.end(), vertices.begin(), vertices.end());
    m_indices.insert(m_indices.end(), indices.begin(), indices.end());
    m_groups[target].pieces.push_back(piece);
}

void DrawBatcher::Build(const Group& group)
{
    m_outVertices.clear();
    m_outIndices.clear();
    for (const Piece& p : group.pieces) {
        const int base = static_cast<int>(m_outVertices.size());
        m_outVertices.insert(m_outVertices.end(), m_vertices.begin() + p.firstVertex,
                             m_vertices.begin() + p.firstVertex + p.vertexCount);
        // Indices count from their own piece's first vertex, so they shift by the vertices already
        // gathered: after a 4-vertex piece, index 0 becomes 4.
        for (int k = 0; k < p.indexCount; ++k)
            m_outIndices.push_back(base + m_indices[static_cast<size_t>(p.firstIndex + k)]);
    }
}

} // namespace engine
