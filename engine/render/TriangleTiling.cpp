#include "engine/render/TriangleTiling.h"

#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

float Along(const SDL_Vertex& v, bool vertical) { return vertical ? v.position.x : v.position.y; }

// The point of segment p-q at coordinate at. Worked out from the same end whichever way the
// segment runs, so both triangles on an edge get the very same point.
SDL_Vertex CutAt(const SDL_Vertex& p, const SDL_Vertex& q, bool vertical, float at)
{
    const bool pFirst = p.position.x < q.position.x || (p.position.x == q.position.x && p.position.y <= q.position.y);
    const SDL_Vertex& a = pFirst ? p : q;
    const SDL_Vertex& b = pFirst ? q : p;
    const float t = (at - Along(a, vertical)) / (Along(b, vertical) - Along(a, vertical));
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mixByte = [t](Uint8 x, Uint8 y) {
        return static_cast<Uint8>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
    };
    SDL_Vertex r;
    r.position = {mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)};
    (vertical ? r.position.x : r.position.y) = at;
    r.tex_coord = {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)};
    r.color = {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g), mixByte(a.color.b, b.color.b),
               mixByte(a.color.a, b.color.a)};
    return r;
}

// The grid lines strictly between lo and hi, as the first line's number and how many.
std::pair<float, int> LinesBetween(float lo, float hi)
{
    const float first = std::floor(lo / TriangleTiling::kGrid) + 1;
    const float last = std::ceil(hi / TriangleTiling::kGrid) - 1;
    return {first, static_cast<int>(std::max(0.0f, last - first + 1))};
}

// Four corners on two columns and two rows: an axis-aligned rectangle.
bool IsUpright(const std::vector<SDL_Vertex>& polygon)
{
    if (polygon.size() != 4)
        return false;
    for (size_t i = 0; i < 4; ++i) {
        const SDL_FPoint& p = polygon[i].position;
        const SDL_FPoint& q = polygon[(i + 1) % 4].position;
        if ((p.x == q.x) == (p.y == q.y))
            return false; // each side runs along exactly one axis
    }
    return true;
}

} // namespace

void TriangleTiling::Split(const Polygon& polygon, bool vertical, float at, Polygon& below, Polygon& above)
{
    below.clear();
    above.clear();
    for (size_t i = 0; i < polygon.size(); ++i) {
        const SDL_Vertex& p = polygon[i];
        const SDL_Vertex& q = polygon[(i + 1) % polygon.size()];
        const float a = Along(p, vertical), b = Along(q, vertical);
        if (a <= at)
            below.push_back(p);
        if (a >= at)
            above.push_back(p);
        if ((a < at && b > at) || (a > at && b < at)) {
            const SDL_Vertex c = CutAt(p, q, vertical, at);
            below.push_back(c);
            above.push_back(c);
        }
    }
}

void TriangleTiling::Emit(const Polygon& polygon, std::vector<SDL_Vertex>& vertices)
{
    if (polygon.size() < 3)
        return;
    const int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
        m_out.insert(m_out.end(), {base, base + k, base + k + 1});
    // SDL may turn an upright rectangle into a plain copy (it looks at the corners, not at the
    // picture's exact coordinates), and a copy drops the fractions of its corners one by one,
    // leaving a line of pixels unfilled beside the next piece. Its corners go to the pixel edges
    // the rasteriser fills up to, as its neighbours' do: drawn either way it fills the same pixels.
    if (IsUpright(polygon))
        for (size_t i = 0; i < polygon.size(); ++i) {
            SDL_FPoint& p = vertices[static_cast<size_t>(base) + i].position;
            p = {std::floor(p.x), std::floor(p.y)};
        }
}

void TriangleTiling::Cut(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
{
    auto span = [&](size_t t, bool vertical) {
        const float a = Along(vertices[indices[t]], vertical), b = Along(vertices[indices[t + 1]], vertical),
                    c = Along(vertices[indices[t + 2]], vertical);
        return LinesBetween(std::min({a, b, c}), std::max({a, b, c}));
    };
    auto crosses = [&](size_t t) { return span(t, true).second > 0 || span(t, false).second > 0; };
    // SDL pairs triangles in the order given, and copies a pair that makes a plain rectangle.
    auto copied = [&](size_t t) { return t + 5 < indices.size() && DrawsAsCopy(&indices[t], vertices.data()); };

    // Most frames have nothing to cut: look before copying anything.
    bool any = false;
    for (size_t t = 0; t + 2 < indices.size() && !any;) {
        if (copied(t)) {
            t += 6;
            continue;
        }
        any = crosses(t);
        t += 3;
    }
    if (!any)
        return;

    m_out.clear();
    for (size_t t = 0; t + 2 < indices.size();) {
        if (copied(t)) {
            m_out.insert(m_out.end(), indices.begin() + static_cast<std::ptrdiff_t>(t),
                         indices.begin() + static_cast<std::ptrdiff_t>(t + 6));
            t += 6;
            continue;
        }
        if (!crosses(t)) {
            m_out.insert(m_out.end(), {indices[t], indices[t + 1], indices[t + 2]});
            t += 3;
            continue;
        }
        const auto [firstColumn, columns] = span(t, true);
        m_scratch.assign({vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]});
        t += 3;
        // Columns left to right, then each column's cells bottom to top; the last part of each
        // split is what is left to cut.
        for (int i = 0; i <= columns; ++i) {
            if (i < columns) {
                Split(m_scratch, true, (firstColumn + static_cast<float>(i)) * kGrid, m_column, m_columnRest);
                m_scratch.swap(m_columnRest);
            } else {
                m_column.swap(m_scratch);
            }
            if (m_column.size() < 3)
                continue;
            float y0 = m_column[0].position.y, y1 = y0;
            for (const SDL_Vertex& v : m_column) {
                y0 = std::min(y0, v.position.y);
                y1 = std::max(y1, v.position.y);
            }
            const auto [firstRow, rows] = LinesBetween(y0, y1);
            for (int j = 0; j < rows; ++j) {
                Split(m_column, false, (firstRow + static_cast<float>(j)) * kGrid, m_cell, m_cellRest);
                Emit(m_cell, vertices);
                m_column.swap(m_cellRest);
            }
            Emit(m_column, vertices);
        }
    }
    indices.swap(m_out);
}

} // namespace engine
