#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

SDL_Vertex ToSdl(const ScreenVertex& v)
{
    auto byte = [](float c) { return static_cast<Uint8>(Clamp01(c) * 255.0f + 0.5f); };
    return SDL_Vertex{{v.position.x, v.position.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                      {v.uv.x, v.uv.y}};
}

bool SamePoint(const SDL_FPoint& a, float x, float y) { return a.x == x && a.y == y; }

// SDL draws two triangles that make an axis-aligned rectangle as a plain copy of the picture's
// bounds, which loses a quarter turn of the picture (a sprite turned by 90 or 270 degrees).
// Such a pair is moved off that path by a tenth of a pixel at one corner, too little to see.
void KeepQuarterTurnOffTheCopyPath(const int* tri, SDL_Vertex* v)
{
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6; ++j) {
            const SDL_Vertex &a = v[tri[i]], &b = v[tri[j]];
            // A screen-level edge along which the picture's x does not change: turned.
            if (tri[i] != tri[j] && a.position.y == b.position.y && a.position.x != b.position.x &&
                a.tex_coord.x == b.tex_coord.x && a.tex_coord.y != b.tex_coord.y) {
                v[tri[0]].position.x += 0.1f;
                return;
            }
        }
}

// Two triangles that make an axis-aligned rectangle of one colour with its picture laid straight
// on it: the corners of the diagonal they share (a, b) and the other two, first at (a.x, b.y)
// and second at (b.x, a.y). False for any other pair.
bool FindRectangle(const int* tri, const SDL_Vertex* v, int& a, int& b, int& first, int& second)
{
    int shared[2], count = 0, p = -1, q = -1;
    for (int i = 0; i < 3; ++i) {
        bool inSecond = tri[i] == tri[3] || tri[i] == tri[4] || tri[i] == tri[5];
        if (inSecond && count < 2)
            shared[count++] = tri[i];
        else if (!inSecond)
            p = tri[i];
    }
    if (count != 2 || p < 0)
        return false;
    for (int i = 3; i < 6; ++i)
        if (tri[i] != shared[0] && tri[i] != shared[1])
            q = tri[i];
    if (q < 0 || q == p)
        return false;
    const SDL_Vertex &A = v[shared[0]], &B = v[shared[1]];
    if (A.position.x == B.position.x || A.position.y == B.position.y)
        return false;
    // p at (A.x, B.y) and q at (B.x, A.y), or the other way round; the picture likewise.
    const bool pFirst = SamePoint(v[p].position, A.position.x, B.position.y);
    const SDL_Vertex &F = pFirst ? v[p] : v[q], &S = pFirst ? v[q] : v[p];
    if (!SamePoint(F.position, A.position.x, B.position.y) || !SamePoint(S.position, B.position.x, A.position.y))
        return false;
    if (!SamePoint(F.tex_coord, A.tex_coord.x, B.tex_coord.y) || !SamePoint(S.tex_coord, B.tex_coord.x, A.tex_coord.y))
        return false;
    auto same = [](const SDL_Color& x, const SDL_Color& y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; };
    if (!same(A.color, B.color) || !same(A.color, F.color) || !same(A.color, S.color))
        return false;
    a = shared[0];
    b = shared[1];
    first = pFirst ? p : q;
    second = pFirst ? q : p;
    return true;
}

// True when a corner of the mesh outside the pair at tri lies on the line x = at (vertical) or
// y = at, as the next slice of a nine-sliced picture does: the two share that edge.
bool EdgeShared(std::span<const SDL_FPoint> original, const int* tri, bool vertical, float at)
{
    for (size_t i = 0; i < original.size(); ++i) {
        if (std::find(tri, tri + 6, static_cast<int>(i)) != tri + 6)
            continue;
        if ((vertical ? original[i].x : original[i].y) == at)
            return true;
    }
    return false;
}

// Such a pair is what SDL draws as one plain copy instead of rasterising both, when they meet
// along the upper-left to lower-right diagonal: pairs are split along that one. A copy's edges
// fall on whole pixels, so the corners are put on the pixel edges the triangles would have
// filled up to: the picture stays the same and neighbouring tiles still meet without a seam.
// original holds the mesh's corners as they were given (empty for a lone rectangle).
void PreferCopyDiagonal(int* tri, SDL_Vertex* v, const Texture* texture, std::span<const SDL_FPoint> original)
{
    int ia, ib, ifirst, isecond;
    if (!FindRectangle(tri, v, ia, ib, ifirst, isecond))
        return;
    SDL_Vertex &a = v[ia], &b = v[ib], &first = v[ifirst], &second = v[isecond];
    const SDL_FPoint A = a.position, B = b.position;
    // SDL's rasteriser fills a triangle's pixels from its corners' whole-pixel parts.
    auto edge = [](float x) { return std::floor(x); };
    const float ax = edge(A.x), ay = edge(A.y);
    float bx = edge(B.x), by = edge(B.y);
    if (ax == bx || ay == by)
        return; // covers no whole pixel: leave it to the rasteriser
    if (texture) {
        // Within a pixel of the picture's own size it keeps that size: a copy that has to
        // stretch by one pixel costs several times one that does not. Not where the edge is
        // shared with another piece of the mesh: moved alone it would leave a line between them.
        auto keep = [&](float from, float& to, float texels, bool vertical, float at) {
            const float own = std::round(texels);
            const float kept = from + (to > from ? own : -own);
            if (own >= 1 && kept != to && std::fabs(kept - to) <= 1.0f && !EdgeShared(original, tri, vertical, at))
                to = kept;
        };
        keep(ax, bx, std::fabs(b.tex_coord.x - a.tex_coord.x) * static_cast<float>(texture->Width()), true, B.x);
        keep(ay, by, std::fabs(b.tex_coord.y - a.tex_coord.y) * static_cast<float>(texture->Height()), false, B.y);
    }
    a.position = {ax, ay};
    b.position = {bx, by};
    first.position = {ax, by};
    second.position = {bx, ay};
    if ((B.x - A.x) * (B.y - A.y) > 0)
        return; // already split along the diagonal SDL wants
    const int turned[6] = {ifirst, isecond, ia, ifirst, isecond, ib};
    std::copy(turned, turned + 6, tri);
}

} // namespace

bool DrawsAsCopy(const int* tri, const SDL_Vertex* v)
{
    int a, b, first, second;
    if (!FindRectangle(tri, v, a, b, first, second))
        return false;
    return (v[b].position.x - v[a].position.x) * (v[b].position.y - v[a].position.y) > 0;
}

BlendMode BlendModeNamed(const std::string& name, BlendMode fallback)
{
    if (name == "additive")
        return BlendMode::Additive;
    if (name == "alpha")
        return BlendMode::Alpha;
    return fallback;
}

void DrawList::Clear()
{
    m_commands.clear();
    m_vertices.clear();
    m_indices.clear();
    m_camera = nullptr;
    m_cameraOrder = 0;
    m_clip.reset();
    m_viewport.reset();
}

void DrawList::SetCamera(const Camera* camera, int cameraOrder)
{
    m_camera = camera;
    m_cameraOrder = cameraOrder;
    m_viewport.reset();
    if (camera) {
        Rect vp = camera->Viewport();
        m_viewport = SDL_Rect{static_cast<int>(std::floor(vp.x)), static_cast<int>(std::floor(vp.y)),
                             static_cast<int>(std::ceil(vp.w)), static_cast<int>(std::ceil(vp.h))};
    }
    m_clip = m_viewport;
}

void DrawList::SetClip(std::optional<SDL_Rect> clip)
{
    if (!clip) {
        m_clip = m_viewport;
        return;
    }
    if (!m_viewport) {
        m_clip = clip;
        return;
    }
    SDL_Rect both{};
    if (!SDL_IntersectRect(&*clip, &*m_viewport, &both))
        both = {clip->x, clip->y, 0, 0}; // nothing of it shows
    m_clip = both;
}

Vec2 DrawList::ToScreen(const Vec3& world) const
{
    return m_camera ? m_camera->WorldToScreen(world) : Vec2{world.x, world.y};
}

DrawList::Command& DrawList::Begin(SortKey key, const Texture* texture, BlendMode blend)
{
    Command c;
    c.cameraOrder = m_cameraOrder;
    c.key = key;
    c.sequence = static_cast<unsigned>(m_commands.size());
    c.texture = texture;
    c.blend = blend;
    c.clip = m_clip;
    c.firstVertex = static_cast<int>(m_vertices.size());
    c.firstIndex = static_cast<int>(m_indices.size());
    m_commands.push_back(c);
    return m_commands.back();
}

void DrawList::AddQuad(SortKey key, const Texture* texture, const ScreenVertex corners[4], BlendMode blend)
{
    static constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
    AddMesh(key, texture, std::span<const ScreenVertex>(corners, 4), kQuad, blend);
}

void DrawList::AddMesh(SortKey key, const Texture* texture, std::span<const ScreenVertex> vertices,
                       std::span<const int> indices, BlendMode blend)
{
    if (vertices.empty() || indices.empty())
        return;
    if (m_clip && (m_clip->w <= 0 || m_clip->h <= 0))
        return; // clipped away entirely
    Command& c = Begin(key, texture, blend);
    for (const auto& v : vertices)
        m_vertices.push_back(ToSdl(v));
    const int n = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // A triangle with a bad corner would read another command's vertices: drop it whole.
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue;
        m_indices.insert(m_indices.end(), {a, b, c});
    }
    c.vertexCount = static_cast<int>(vertices.size());
    c.indexCount = static_cast<int>(m_indices.size()) - c.firstIndex;
    // Pieces of one mesh (the slices of a framed picture) may share edges; a lone rectangle shares none.
    m_original.clear();
    if (c.indexCount > 6)
        for (int k = 0; k < c.vertexCount; ++k)
            m_original.push_back(m_vertices[c.firstVertex + k].position);
    for (int t = 0; t + 6 <= c.indexCount; t += 6) {
        PreferCopyDiagonal(&m_indices[c.firstIndex + t], &m_vertices[c.firstVertex], texture, m_original);
        if (texture)
            KeepQuarterTurnOffTheCopyPath(&m_indices[c.firstIndex + t], &m_vertices[c.firstVertex]);
    }
}

void DrawList::AddBackdrop(SortKey key, int belowSortingOrder, std::span<const Vec2> screenPoints, std::span<const int> indices)
{
    if (screenPoints.empty() || indices.empty())
        return;
    // Kept between frames: drawing allocates nothing once the buffers have grown.
    static thread_local std::vector<Vec2> points;
    static thread_local std::vector<int> tris;
    static thread_local std::vector<ScreenVertex> verts;
    points.assign(screenPoints.begin(), screenPoints.end());
    tris.assign(indices.begin(), indices.end());
    if (m_viewport) {
        // The backdrop is looked up by screen position, and a corner off the screen would
        // fall outside the picture, which the device refuses for the whole batch: cut to the view.
        const float x0 = static_cast<float>(m_viewport->x), y0 = static_cast<float>(m_viewport->y);
        const float x1 = x0 + static_cast<float>(m_viewport->w), y1 = y0 + static_cast<float>(m_viewport->h);
        points.clear();
        tris.clear();
        const int n = static_cast<int>(screenPoints.size());
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            int a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            // A triangle cut by four edges keeps at most seven corners.
            std::array<Vec2, 8> poly{screenPoints[a], screenPoints[b], screenPoints[c]};
            size_t corners = 3;
            auto cut = [&](auto inside, auto cross) {
                std::array<Vec2, 8> out;
                size_t n = 0;
                for (size_t i = 0; i < corners; ++i) {
                    Vec2 p = poly[i], q = poly[(i + 1) % corners];
                    if (inside(p))
                        out[n++] = p;
                    if (inside(p) != inside(q))
                        out[n++] = cross(p, q);
                }
                poly = out;
                corners = n;
            };
            auto atX = [](float x) { return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; }; };
            auto atY = [](float y) { return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; }; };
            cut([x0](Vec2 p) { return p.x >= x0; }, atX(x0));
            cut([x1](Vec2 p) { return p.x <= x1; }, atX(x1));
            cut([y0](Vec2 p) { return p.y >= y0; }, atY(y0));
            cut([y1](Vec2 p) { return p.y <= y1; }, atY(y1));
            if (corners < 3)
                continue;
            // Corners the pieces share stay shared: a rectangle is then still known as one
            // (its corners go to whole pixels and it is drawn as one plain copy).
            std::array<int, 8> at{};
            for (size_t i = 0; i < corners; ++i) {
                const auto same = std::find_if(points.begin(), points.end(), [&](Vec2 p) { return p.x == poly[i].x && p.y == poly[i].y; });
                at[i] = static_cast<int>(same - points.begin());
                if (same == points.end())
                    points.push_back(poly[i]);
            }
            for (size_t k = 1; k + 1 < corners; ++k)
                tris.insert(tris.end(), {at[0], at[k], at[k + 1]});
        }
        if (tris.empty())
            return;
    }
    verts.clear();
    for (Vec2 p : points)
        verts.push_back({p, Color::White(), p}); // page coordinates are filled in when drawn
    AddMesh(key, nullptr, verts, tris);
    m_commands.back().backdropBelow = belowSortingOrder;
}

void DrawList::Sort()
{
    // Ties keep the order they were added in; a plain sort with that as the last key needs no
    // buffer, where a stable sort allocates one every frame.
    std::sort(m_commands.begin(), m_commands.end(), [](const Command& a, const Command& b) {
        if (a.cameraOrder != b.cameraOrder)
            return a.cameraOrder < b.cameraOrder;
        if (b.key.InFrontOf(a.key))
            return true;
        if (a.key.InFrontOf(b.key))
            return false;
        return a.sequence < b.sequence;
    });
}

} // namespace engine
