#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"

#include <algorithm>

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
}

void DrawList::SetCamera(const Camera* camera, int cameraOrder)
{
    camera_ = camera;
    cameraOrder_ = cameraOrder;
    clip_.reset();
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
    Command& c = Begin(key, texture, blend);
    for (const auto& v : vertices)
        vertices_.push_back(ToSdl(v));
    for (int i : indices) {
        if (i < 0 || i >= static_cast<int>(vertices.size()))
            continue; // a bad index would read another command's vertices
        indices_.push_back(i);
    }
    c.vertexCount = static_cast<int>(vertices.size());
    c.indexCount = static_cast<int>(indices_.size()) - c.firstIndex;
}

void DrawList::AddBackdrop(SortKey key, int belowSortingOrder, std::span<const Vec2> screenPoints, std::span<const int> indices)
{
    if (screenPoints.empty() || indices.empty())
        return;
    std::vector<ScreenVertex> verts;
    verts.reserve(screenPoints.size());
    for (Vec2 p : screenPoints)
        verts.push_back({p, Color::White(), p}); // page coordinates are filled in when drawn
    AddMesh(key, nullptr, verts, indices);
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
