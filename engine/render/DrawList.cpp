#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SDL_Vertex ToSdl(const ScreenVertex& v)
{
    auto byte = [](float c) { return static_cast<Uint8>(Clamp01(c) * 255.0f + 0.5f); };
    return SDL_Vertex{{v.position.x, v.position.y}, {byte(v.color.r), byte(v.color.g), byte(v.color.b), byte(v.color.a)},
                      {v.uv.x, v.uv.y}};
}

} // namespace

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
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    camera_ = nullptr;
    cameraOrder_ = 0;
    clip_.reset();
    viewport_.reset();
}

void DrawList::SetCamera(const Camera* camera, int cameraOrder)
{
    camera_ = camera;
    cameraOrder_ = cameraOrder;
    viewport_.reset();
    if (camera) {
        Rect vp = camera->Viewport();
        viewport_ = SDL_Rect{static_cast<int>(std::floor(vp.x)), static_cast<int>(std::floor(vp.y)),
                             static_cast<int>(std::ceil(vp.w)), static_cast<int>(std::ceil(vp.h))};
    }
    clip_ = viewport_;
}

void DrawList::SetClip(std::optional<SDL_Rect> clip)
{
    if (!clip) {
        clip_ = viewport_;
        return;
    }
    if (!viewport_) {
        clip_ = clip;
        return;
    }
    SDL_Rect both{};
    if (!SDL_IntersectRect(&*clip, &*viewport_, &both))
        both = {clip->x, clip->y, 0, 0}; // nothing of it shows
    clip_ = both;
}

Vec2 DrawList::ToScreen(const Vec3& world) const
{
    return camera_ ? camera_->WorldToScreen(world) : Vec2{world.x, world.y};
}

DrawList::Command& DrawList::Begin(SortKey key, const Texture* texture, BlendMode blend)
{
    Command c;
    c.cameraOrder = cameraOrder_;
    c.key = key;
    c.sequence = static_cast<unsigned>(commands_.size());
    c.texture = texture;
    c.blend = blend;
    c.clip = clip_;
    c.firstVertex = static_cast<int>(vertices_.size());
    c.firstIndex = static_cast<int>(indices_.size());
    commands_.push_back(c);
    return commands_.back();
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
    if (clip_ && (clip_->w <= 0 || clip_->h <= 0))
        return; // clipped away entirely
    Command& c = Begin(key, texture, blend);
    for (const auto& v : vertices)
        vertices_.push_back(ToSdl(v));
    const int n = static_cast<int>(vertices.size());
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        // A triangle with a bad corner would read another command's vertices: drop it whole.
        int a = indices[t], b = indices[t + 1], c = indices[t + 2];
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
            continue;
        indices_.insert(indices_.end(), {a, b, c});
    }
    c.vertexCount = static_cast<int>(vertices.size());
    c.indexCount = static_cast<int>(indices_.size()) - c.firstIndex;
}

void DrawList::AddBackdrop(SortKey key, int belowSortingOrder, std::span<const Vec2> screenPoints, std::span<const int> indices)
{
    if (screenPoints.empty() || indices.empty())
        return;
    std::vector<Vec2> points(screenPoints.begin(), screenPoints.end());
    std::vector<int> tris(indices.begin(), indices.end());
    if (viewport_) {
        // The backdrop is looked up by screen position, and a corner off the screen would
        // fall outside the picture, which the device refuses for the whole batch: cut to the view.
        const float x0 = static_cast<float>(viewport_->x), y0 = static_cast<float>(viewport_->y);
        const float x1 = x0 + static_cast<float>(viewport_->w), y1 = y0 + static_cast<float>(viewport_->h);
        points.clear();
        tris.clear();
        const int n = static_cast<int>(screenPoints.size());
        for (size_t t = 0; t + 2 < indices.size(); t += 3) {
            int a = indices[t], b = indices[t + 1], c = indices[t + 2];
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n)
                continue;
            std::vector<Vec2> poly{screenPoints[a], screenPoints[b], screenPoints[c]};
            auto cut = [&poly](auto inside, auto cross) {
                std::vector<Vec2> out;
                for (size_t i = 0; i < poly.size(); ++i) {
                    Vec2 p = poly[i], q = poly[(i + 1) % poly.size()];
                    if (inside(p))
                        out.push_back(p);
                    if (inside(p) != inside(q))
                        out.push_back(cross(p, q));
                }
                poly.swap(out);
            };
            auto atX = [](float x) { return [x](Vec2 p, Vec2 q) { return Vec2{x, p.y + (q.y - p.y) * (x - p.x) / (q.x - p.x)}; }; };
            auto atY = [](float y) { return [y](Vec2 p, Vec2 q) { return Vec2{p.x + (q.x - p.x) * (y - p.y) / (q.y - p.y), y}; }; };
            cut([x0](Vec2 p) { return p.x >= x0; }, atX(x0));
            cut([x1](Vec2 p) { return p.x <= x1; }, atX(x1));
            cut([y0](Vec2 p) { return p.y >= y0; }, atY(y0));
            cut([y1](Vec2 p) { return p.y <= y1; }, atY(y1));
            if (poly.size() < 3)
                continue;
            const int base = static_cast<int>(points.size());
            points.insert(points.end(), poly.begin(), poly.end());
            for (int k = 1; k + 1 < static_cast<int>(poly.size()); ++k)
                tris.insert(tris.end(), {base, base + k, base + k + 1});
        }
        if (tris.empty())
            return;
    }
    std::vector<ScreenVertex> verts;
    verts.reserve(points.size());
    for (Vec2 p : points)
        verts.push_back({p, Color::White(), p}); // page coordinates are filled in when drawn
    AddMesh(key, nullptr, verts, tris);
    commands_.back().backdropBelow = belowSortingOrder;
}

void DrawList::Sort()
{
    std::stable_sort(commands_.begin(), commands_.end(), [](const Command& a, const Command& b) {
        if (a.cameraOrder != b.cameraOrder)
            return a.cameraOrder < b.cameraOrder;
        return b.key.InFrontOf(a.key);
    });
}

} // namespace engine
