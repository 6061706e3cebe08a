#include "engine/render/Occlusion.h"

#include "engine/render/PixelRect.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <tuple>

namespace engine {

namespace {

// Texels kept clear of an opaque area's edge: filtering reads up to a texel around the point it
// samples, and a renderer may round a copy's source rectangle by one more.
constexpr float kMargin = 2.0f;
// Rectangles smaller than this hide too little to be worth looking them up.
constexpr int kMinCoverArea = 256;

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b)
{
    SDL_Rect out{};
    if (!SDL_IntersectRect(&a, &b, &out))
        return SDL_Rect{};
    return out;
}

// The corners of a straight rectangle among six indices: positions and page texels at the
// left, right, top and bottom edges.
struct Straight {
    float x0, y0, x1, y1, u0, v0, u1, v1;
};

Straight StraightOf(const int* tri, const SDL_Vertex* v, const Texture* texture)
{
    Straight s{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
               std::numeric_limits<float>::lowest(), 0, 0, 0, 0};
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& p = v[tri[i]];
        s.x0 = std::min(s.x0, p.position.x);
        s.x1 = std::max(s.x1, p.position.x);
        s.y0 = std::min(s.y0, p.position.y);
        s.y1 = std::max(s.y1, p.position.y);
    }
    const float w = texture ? static_cast<float>(texture->Width()) : 0.0f;
    const float h = texture ? static_cast<float>(texture->Height()) : 0.0f;
    for (int i = 0; i < 6; ++i) {
        const SDL_Vertex& p = v[tri[i]];
        if (p.position.x == s.x0)
            s.u0 = p.tex_coord.x * w;
        else
            s.u1 = p.tex_coord.x * w;
        if (p.position.y == s.y0)
            s.v0 = p.tex_coord.y * h;
        else
            s.v1 = p.tex_coord.y * h;
    }
    return s;
}

// The pixels [first, last] along one axis whose samples fall within [lo, hi] texels, for an
// edge from x0 to x1 showing texels u0 to u1; first > last when none.
std::pair<int, int> Samples(float x0, float x1, float u0, float u1, float lo, float hi)
{
    int first = static_cast<int>(std::ceil(x0)), last = static_cast<int>(std::floor(x1)) - 1;
    if (lo > hi)
        return {1, 0};
    if (u0 == u1)
        return u0 >= lo && u0 <= hi ? std::pair{first, last} : std::pair{1, 0};
    // A pixel samples at its centre: s = u0 + (p + 0.5 - x0) (u1 - u0) / (x1 - x0).
    const float scale = (x1 - x0) / (u1 - u0);
    float a = x0 - 0.5f + (lo - u0) * scale, b = x0 - 0.5f + (hi - u0) * scale;
    if (a > b)
        std::swap(a, b);
    // Well inside, whatever the rounding of the sums above.
    first = std::max(first, static_cast<int>(std::ceil(a + 1e-3f)));
    last = std::min(last, static_cast<int>(std::floor(b - 1e-3f)));
    return {first, last};
}

} // namespace

SDL_Rect Occlusion::OpaquePixels(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1,
                                 const SDL_Rect& opaque)
{
    if (opaque.w <= 0 || opaque.h <= 0 || x1 <= x0 || y1 <= y0)
        return SDL_Rect{};
    auto [left, right] = Samples(x0, x1, u0, u1, static_cast<float>(opaque.x) + kMargin,
                                 static_cast<float>(opaque.x + opaque.w) - kMargin);
    auto [top, bottom] = Samples(y0, y1, v0, v1, static_cast<float>(opaque.y) + kMargin,
                                 static_cast<float>(opaque.y + opaque.h) - kMargin);
    if (left > right || top > bottom)
        return SDL_Rect{};
    return SDL_Rect{left, top, right - left + 1, bottom - top + 1};
}

void Occlusion::Uncovered(const SDL_Rect& area, std::span<const SDL_Rect> covers, std::vector<SDL_Rect>& out)
{
    out.clear();
    if (area.w <= 0 || area.h <= 0)
        return;
    // Bands between every top and bottom edge; in each, what no cover spans shows. A band
    // showing the same as the one above grows those rectangles instead of starting new ones.
    static thread_local std::vector<int> edges;
    static thread_local std::vector<std::pair<int, int>> spans, shown, previous;
    edges.assign({area.y, area.y + area.h});
    for (const SDL_Rect& c : covers) {
        edges.push_back(std::clamp(c.y, area.y, area.y + area.h));
        edges.push_back(std::clamp(c.y + c.h, area.y, area.y + area.h));
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    previous.clear();
    size_t open = 0; // where the rectangles of the band above start in out
    for (size_t e = 0; e + 1 < edges.size(); ++e) {
        const int top = edges[e], bottom = edges[e + 1];
        spans.clear();
        for (const SDL_Rect& c : covers)
            if (c.y <= top && c.y + c.h >= bottom && c.x < area.x + area.w && c.x + c.w > area.x)
                spans.push_back({std::max(c.x, area.x), std::min(c.x + c.w, area.x + area.w)});
        std::sort(spans.begin(), spans.end());
        shown.clear();
        int at = area.x;
        for (auto [from, to] : spans) {
            if (from > at)
                shown.push_back({at, from});
            at = std::max(at, to);
        }
        if (at < area.x + area.w)
            shown.push_back({at, area.x + area.w});
        if (!shown.empty() && shown == previous) {
            for (size_t k = open; k < out.size(); ++k)
                out[k].h += bottom - top;
            continue;
        }
        open = out.size();
        for (auto [from, to] : shown)
            out.push_back({from, top, to - from, bottom - top});
        previous = shown;
    }
}

void Occlusion::Coarsen(std::vector<SDL_Rect>& parts, int cost)
{
    if (parts.size() < 2 || cost <= 0)
        return;
    // Within a band: each rectangle grows over the gap to the next while that costs less.
    size_t kept = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const SDL_Rect& r = parts[i];
        if (kept > 0) {
            SDL_Rect& last = parts[kept - 1];
            const long long gap = static_cast<long long>(r.x - (last.x + last.w)) * r.h;
            if (last.y == r.y && last.h == r.h && r.x >= last.x + last.w && gap < cost) {
                last.w = r.x + r.w - last.x;
                continue;
            }
        }
        parts[kept++] = r;
    }
    parts.resize(kept);
    // Then rectangles of the same columns that meet, top to bottom.
    std::sort(parts.begin(), parts.end(), [](const SDL_Rect& a, const SDL_Rect& b) {
        return std::tie(a.x, a.w, a.y) < std::tie(b.x, b.w, b.y);
    });
    kept = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        const SDL_Rect& r = parts[i];
        if (kept > 0) {
            SDL_Rect& last = parts[kept - 1];
            if (last.x == r.x && last.w == r.w && last.y + last.h == r.y) {
                last.h += r.h;
                continue;
            }
        }
        parts[kept++] = r;
    }
    parts.resize(kept);
}

bool Occlusion::FillsRectangle(const int* tri, const SDL_Vertex* vertices)
{
    float x0 = vertices[tri[0]].position.x, x1 = x0, y0 = vertices[tri[0]].position.y, y1 = y0;
    for (int i = 1; i < 6; ++i) {
        const SDL_FPoint& p = vertices[tri[i]].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    if (x0 == x1 || y0 == y1 || x0 != std::floor(x0) || x1 != std::floor(x1) || y0 != std::floor(y0) || y1 != std::floor(y1))
        return false;
    // Each triangle takes three distinct corners; the two leave out opposite corners.
    int missing[2];
    for (int t = 0; t < 2; ++t) {
        int seen = 0;
        for (int i = 0; i < 3; ++i) {
            const SDL_FPoint& p = vertices[tri[t * 3 + i]].position;
            if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1))
                return false;
            seen |= 1 << ((p.x == x1 ? 1 : 0) + (p.y == y1 ? 2 : 0));
        }
        if (std::popcount(static_cast<unsigned>(seen)) != 3)
            return false;
        missing[t] = std::countr_zero(static_cast<unsigned>(seen ^ 15));
    }
    return (missing[0] ^ missing[1]) == 3;
}

bool Occlusion::TexelForPixel(const int* tri, const SDL_Vertex* vertices, const Texture* texture)
{
    if (!texture || !DrawsAsCopy(tri, vertices))
        return false;
    const Straight s = StraightOf(tri, vertices, texture);
    return std::fabs(std::fabs(s.u1 - s.u0) - (s.x1 - s.x0)) < 1e-3f && std::fabs(std::fabs(s.v1 - s.v0) - (s.y1 - s.y0)) < 1e-3f;
}

SDL_Rect Occlusion::Bounds(const DrawList& list, const DrawList::Command& c, int width, int height)
{
    if (c.vertexCount <= 0)
        return SDL_Rect{};
    const auto& vertices = list.Vertices();
    float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = std::numeric_limits<float>::lowest(), y1 = x1;
    for (int v = 0; v < c.vertexCount; ++v) {
        const SDL_FPoint& p = vertices[static_cast<size_t>(c.firstVertex + v)].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::floor(x0)), top = static_cast<int>(std::floor(y0));
    SDL_Rect r{left, top, static_cast<int>(std::ceil(x1)) - left, static_cast<int>(std::ceil(y1)) - top};
    r = Intersection(r, SDL_Rect{0, 0, width, height});
    if (c.clip)
        r = Intersection(r, *c.clip);
    return r;
}

size_t Occlusion::CopiedBefore(size_t mask) const
{
    for (const Reading& r : m_readings)
        if (r.mask == mask)
            return r.from;
    return mask;
}

std::span<const SDL_Rect> Occlusion::Parts(size_t command) const
{
    if (command >= m_parts.size())
        return {};
    const Span& s = m_parts[command];
    return std::span<const SDL_Rect>(m_partRects).subspan(s.first, s.count);
}

void Occlusion::FindReadings(const DrawList& list, int width, int height)
{
    // Follows the renderer's own walk: a mask's copy of the frame is taken before the first
    // command of its camera at or past the mask's sorting order, or before the mask itself.
    m_readings.clear();
    const auto& commands = list.Commands();
    const SDL_Rect screen{0, 0, width, height};
    static thread_local std::vector<std::pair<int, size_t>> taken; // sorting order, taken before
    static thread_local std::vector<int> pending;
    size_t segment = 0;
    while (segment < commands.size()) {
        const int camera = commands[segment].cameraOrder;
        size_t end = segment;
        pending.clear();
        taken.clear();
        for (; end < commands.size() && commands[end].cameraOrder == camera; ++end)
            if (commands[end].backdropBelow)
                pending.push_back(*commands[end].backdropBelow);
        if (pending.empty()) {
            segment = end;
            continue;
        }
        std::sort(pending.begin(), pending.end());
        pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        for (size_t i = segment; i < end; ++i) {
            const auto& c = commands[i];
            while (!pending.empty() && c.key.sortingOrder >= pending.front()) {
                taken.push_back({pending.front(), i});
                pending.erase(pending.begin());
            }
            if (!c.backdropBelow)
                continue;
            if (auto found = std::find(pending.begin(), pending.end(), *c.backdropBelow); found != pending.end()) {
                taken.push_back({*found, i});
                pending.erase(found);
            }
            size_t from = i;
            for (auto [order, before] : taken)
                if (order == *c.backdropBelow)
                    from = before;
            SDL_Rect area = Bounds(list, c, width, height);
            // A pixel of margin, as the copy itself takes.
            area = Intersection(SDL_Rect{area.x - 1, area.y - 1, area.w + 2, area.h + 2}, screen);
            m_readings.push_back({from, i, area});
        }
        segment = end;
    }
}

bool Occlusion::BreaksReading(size_t command, const SDL_Rect& rect) const
{
    // Hiding what lies under a cover drawn after a mask's copy was taken and before the mask
    // shows it would show the hidden pixels missing.
    for (const Reading& r : m_readings)
        if (command >= r.from && command < r.mask && Intersects(rect, r.area))
            return true;
    return false;
}

void Occlusion::Find(const DrawList& list, int width, int height, bool hide, bool clipsExactly, int partCost)
{
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    m_hidden.assign(commands.size(), false);
    m_parts.assign(commands.size(), Span{});
    m_partRects.clear();
    m_covers.clear();
    FindReadings(list, width, height);
    if (!hide)
        return;

    // From the front back: each command is checked against what is drawn over it, then what
    // of it is opaque hides what lies further back.
    for (size_t i = commands.size(); i-- > 0;) {
        const auto& c = commands[i];
        const SDL_Rect bounds = Bounds(list, c, width, height);
        if (bounds.w <= 0 || bounds.h <= 0 || c.indexCount <= 0)
            continue;
        const int* tris = indices.data() + c.firstIndex;
        const SDL_Vertex* corners = vertices.data() + c.firstVertex;
        if (!c.backdropBelow && !m_covers.empty()) {
            m_near.clear();
            bool inside = false;
            for (const SDL_Rect& cover : m_covers) {
                if (!Intersects(cover, bounds))
                    continue;
                if (Contains(cover, bounds)) {
                    inside = true;
                    break;
                }
                m_near.push_back(cover);
            }
            if (inside) {
                m_hidden[i] = true;
                continue;
            }
            if (!m_near.empty()) {
                Uncovered(bounds, m_near, m_shown);
                if (m_shown.empty()) {
                    m_hidden[i] = true;
                    continue;
                }
                Coarsen(m_shown, partCost);
                // In parts only a lone rectangle, shown texel for pixel or plain where the
                // renderer's clip may change how a stretched one samples: each pixel of a part
                // is then filled as it would have been filled whole.
                long long shownArea = 0;
                for (const SDL_Rect& r : m_shown)
                    shownArea += static_cast<long long>(r.w) * r.h;
                const long long area = static_cast<long long>(bounds.w) * bounds.h;
                if (c.indexCount == 6 && area >= kMinPartsArea && m_shown.size() <= kMaxParts && shownArea * 10 < area * 9 &&
                    (c.texture && !clipsExactly ? TexelForPixel(tris, corners, c.texture) : DrawsAsCopy(tris, corners))) {
                    m_parts[i] = {m_partRects.size(), m_shown.size()};
                    m_partRects.insert(m_partRects.end(), m_shown.begin(), m_shown.end());
                }
            }
        }
        if (c.backdropBelow || c.blend != BlendMode::Alpha)
            continue;
        for (int t = 0; t + 6 <= c.indexCount; t += 6) {
            if (!DrawsAsCopy(tris + t, corners) || corners[tris[t]].color.a != 255)
                continue;
            const Straight s = StraightOf(tris + t, corners, c.texture);
            auto add = [&](SDL_Rect rect) {
                rect = Intersection(rect, bounds);
                if (rect.w * rect.h >= kMinCoverArea && !BreaksReading(i, rect))
                    m_covers.push_back(rect);
            };
            if (!c.texture) {
                const int left = static_cast<int>(std::ceil(s.x0)), top = static_cast<int>(std::ceil(s.y0));
                add(SDL_Rect{left, top, static_cast<int>(std::floor(s.x1)) - left, static_cast<int>(std::floor(s.y1)) - top});
                continue;
            }
            const float left = std::min(s.u0, s.u1), right = std::max(s.u0, s.u1);
            const float top = std::min(s.v0, s.v1), bottom = std::max(s.v0, s.v1);
            for (const SDL_Rect& opaque : c.texture->OpaqueAreas())
                if (static_cast<float>(opaque.x) < right && static_cast<float>(opaque.x + opaque.w) > left &&
                    static_cast<float>(opaque.y) < bottom && static_cast<float>(opaque.y + opaque.h) > top)
                    add(OpaquePixels(s.x0, s.y0, s.x1, s.y1, s.u0, s.v0, s.u1, s.v1, opaque));
        }
    }
}

} // namespace engine
