#include "engine/render/Renderer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/render/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>

namespace {

// Cuts textured triangles taller or wider than this many pixels into four, again and again:
// SDL's software renderer reads outside the texture when it fills very large ones.
constexpr float kLargestTriangle = 384.0f;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b)
{
    SDL_Vertex m;
    m.position = {(a.position.x + b.position.x) * 0.5f, (a.position.y + b.position.y) * 0.5f};
    m.tex_coord = {(a.tex_coord.x + b.tex_coord.x) * 0.5f, (a.tex_coord.y + b.tex_coord.y) * 0.5f};
    m.color = {static_cast<Uint8>((a.color.r + b.color.r) / 2), static_cast<Uint8>((a.color.g + b.color.g) / 2),
               static_cast<Uint8>((a.color.b + b.color.b) / 2), static_cast<Uint8>((a.color.a + b.color.a) / 2)};
    return m;
}

bool Large(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c)
{
    float x0 = std::min({a.position.x, b.position.x, c.position.x});
    float x1 = std::max({a.position.x, b.position.x, c.position.x});
    float y0 = std::min({a.position.y, b.position.y, c.position.y});
    float y1 = std::max({a.position.y, b.position.y, c.position.y});
    return x1 - x0 > kLargestTriangle || y1 - y0 > kLargestTriangle;
}

void SplitLargeTriangles(std::vector<SDL_Vertex>& vertices, std::vector<int>& indices)
{
    bool any = false;
    for (size_t t = 0; t + 2 < indices.size() && !any; t += 3)
        any = Large(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]]);
    if (!any)
        return;
    std::vector<int> out;
    out.reserve(indices.size() * 2);
    std::vector<std::array<int, 3>> work;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        work.push_back({indices[t], indices[t + 1], indices[t + 2]});
        while (!work.empty()) {
            auto [i, j, k] = work.back();
            work.pop_back();
            if (!Large(vertices[i], vertices[j], vertices[k])) {
                out.insert(out.end(), {i, j, k});
                continue;
            }
            // Vertices are pushed before their values are read again: push_back may move them.
            SDL_Vertex ij = Midpoint(vertices[i], vertices[j]);
            SDL_Vertex jk = Midpoint(vertices[j], vertices[k]);
            SDL_Vertex ki = Midpoint(vertices[k], vertices[i]);
            int a = static_cast<int>(vertices.size());
            vertices.push_back(ij);
            vertices.push_back(jk);
            vertices.push_back(ki);
            work.push_back({i, a, a + 2});
            work.push_back({a, j, a + 1});
            work.push_back({a + 2, a + 1, k});
            work.push_back({a, a + 1, a + 2});
        }
    }
    indices = std::move(out);
}

} // namespace

namespace engine {

namespace {

std::vector<Renderer*>& Live()
{
    static std::vector<Renderer*> live;
    return live;
}

SDL_BlendMode ToSdl(BlendMode mode)
{
    return mode == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

void CollectRenderables(Object& object, std::vector<Renderable*>& renderables)
{
    if (!object.ActiveInHierarchy() || object.IsDestroyed())
        return;
    for (const auto& c : object.Components())
        if (c->IsActive())
            if (auto* r = dynamic_cast<Renderable*>(c.get()))
                renderables.push_back(r);
    for (size_t i = 0; i < object.ChildCount(); ++i)
        CollectRenderables(*object.Child(i), renderables);
}

} // namespace

Renderer::Renderer(SDL_Renderer* renderer, SDL_Window* window, SDL_Surface* surface, bool software)
    : renderer_(renderer), window_(window), surface_(surface), software_(software)
{
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
    Live().push_back(this);
}

Renderer::~Renderer()
{
    std::erase(Live(), this);
    backdrops_.clear();
    frame_.reset();
    if (renderer_)
        SDL_DestroyRenderer(renderer_);
    if (surface_)
        SDL_FreeSurface(surface_);
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool preferSoftware)
{
    if (!window)
        return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Renderer* renderer = nullptr;
    bool software = preferSoftware;
    if (!preferSoftware)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        software = true;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (!renderer) {
        Log::EngineError(std::string("No renderer for the window: ") + SDL_GetError());
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && std::string(info.name) == "software")
        software = true;
    return std::make_unique<Renderer>(renderer, window, nullptr, software);
}

std::unique_ptr<Renderer> Renderer::CreateOffscreen(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::EngineError(std::string("No off-screen surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::EngineError(std::string("No off-screen renderer: ") + SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::make_unique<Renderer>(renderer, nullptr, surface, true);
}

Renderer* Renderer::Main()
{
    return Live().empty() ? nullptr : Live().back();
}

void Renderer::Resize(int width, int height)
{
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    frame_.reset();
    backdrops_.clear();
}

bool Renderer::EnsureFrame()
{
    if (window_) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        Resize(w, h);
    }
    if (!frame_) {
        frame_ = Texture::CreateTarget(renderer_, width_, height_);
        if (!frame_)
            return false;
    }
    return true;
}

void Renderer::RenderFrame(Engine& engine)
{
    // Cameras place things by the engine's idea of the screen; keep it the frame's size.
    if (engine.ScreenWidth() != width_ || engine.ScreenHeight() != height_)
        engine.SetScreenSize(width_, height_);
    Gather(engine, list_);
    RenderList(list_);
}

void Renderer::Gather(Engine& engine, DrawList& list)
{
    std::vector<Renderable*> renderables;
    for (Scene* scene : {&engine.PersistentScene(), &engine.CurrentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i)
            CollectRenderables(*scene->Root(i), renderables);
    list.Clear();
    int index = 0;
    for (Camera* camera : engine.Cameras()) {
        list.SetCamera(camera, index++);
        for (Renderable* r : renderables)
            if (camera->Sees(r->GetObject().Layer()))
                r->Collect(list);
    }
}

void Renderer::RenderList(DrawList& list)
{
    if (!EnsureFrame())
        return;
    list.Sort();
    Execute(list);
}

void Renderer::Snapshot(int threshold)
{
    auto& backdrop = backdrops_[threshold];
    if (!backdrop)
        backdrop = Texture::CreateTarget(renderer_, width_, height_);
    if (!backdrop)
        return;
    CopyFrameTo(backdrop->Handle());
    SDL_SetRenderTarget(renderer_, frame_->Handle());
}

void Renderer::CopyFrameTo(SDL_Texture* target)
{
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Unblended: the copy takes the frame's own alpha, not a mix with what was there.
    SDL_SetTextureBlendMode(frame_->Handle(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_->Handle(), nullptr, nullptr);
    SDL_SetTextureBlendMode(frame_->Handle(), SDL_BLENDMODE_BLEND);
}

void Renderer::Execute(DrawList& list)
{
    SDL_SetRenderTarget(renderer_, frame_->Handle());
    SDL_RenderSetClipRect(renderer_, nullptr);
    auto byte = [](float c) { return static_cast<Uint8>(Clamp01(c) * 255.0f + 0.5f); };
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(clear_.r), byte(clear_.g), byte(clear_.b), byte(clear_.a));
    SDL_RenderClear(renderer_);

    const auto& commands = list.Commands();
    auto& vertices = list.Vertices();
    const auto& indices = list.Indices();

    const Texture* batchTexture = nullptr;
    BlendMode batchBlend = BlendMode::Alpha;
    std::optional<SDL_Rect> batchClip;
    auto flush = [&] {
        if (batchIndices_.empty())
            return;
        if (batchClip)
            SDL_RenderSetClipRect(renderer_, &*batchClip);
        else
            SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_Texture* tex = batchTexture ? batchTexture->Handle() : nullptr;
        if (tex)
            SplitLargeTriangles(batchVertices_, batchIndices_);
        if (tex)
            SDL_SetTextureBlendMode(tex, ToSdl(batchBlend));
        else
            SDL_SetRenderDrawBlendMode(renderer_, ToSdl(batchBlend));
        SDL_RenderGeometry(renderer_, tex, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                           batchIndices_.data(), static_cast<int>(batchIndices_.size()));
        if (tex)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        batchVertices_.clear();
        batchIndices_.clear();
    };

    // Backdrops asked for by the current camera, lowest sorting order first.
    std::vector<int> pending;
    int camera = 0;
    bool first = true;
    for (size_t i = 0; i < commands.size(); ++i) {
        const auto& c = commands[i];
        if (first || c.cameraOrder != camera) {
            first = false;
            camera = c.cameraOrder;
            pending.clear();
            for (size_t j = i; j < commands.size() && commands[j].cameraOrder == camera; ++j)
                if (commands[j].backdropBelow)
                    pending.push_back(*commands[j].backdropBelow);
            std::sort(pending.begin(), pending.end());
            pending.erase(std::unique(pending.begin(), pending.end()), pending.end());
        }
        while (!pending.empty() && c.key.sortingOrder >= pending.front()) {
            flush();
            Snapshot(pending.front());
            pending.erase(pending.begin());
        }

        const Texture* texture = c.texture;
        if (c.backdropBelow) {
            // A backdrop drawn below its own threshold shows the frame as it stands now.
            auto found = std::find(pending.begin(), pending.end(), *c.backdropBelow);
            if (found != pending.end()) {
                flush();
                Snapshot(*found);
                pending.erase(found);
            }
            texture = backdrops_[*c.backdropBelow].get();
            if (!texture)
                continue;
            float invW = 1.0f / static_cast<float>(width_), invH = 1.0f / static_cast<float>(height_);
            for (int v = 0; v < c.vertexCount; ++v) {
                SDL_Vertex& sv = vertices[c.firstVertex + v];
                sv.tex_coord = {sv.position.x * invW, sv.position.y * invH};
            }
        }

        if (!batchIndices_.empty() && (texture != batchTexture || c.blend != batchBlend || !SameClip(c.clip, batchClip)))
            flush();
        batchTexture = texture;
        batchBlend = c.blend;
        batchClip = c.clip;
        int base = static_cast<int>(batchVertices_.size());
        batchVertices_.insert(batchVertices_.end(), vertices.begin() + c.firstVertex,
                              vertices.begin() + c.firstVertex + c.vertexCount);
        for (int k = 0; k < c.indexCount; ++k)
            batchIndices_.push_back(base + indices[c.firstIndex + k]);
    }
    flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void Renderer::Present()
{
    if (!frame_)
        return;
    CopyFrameTo(nullptr);
    SDL_RenderPresent(renderer_);
}

SDL_Surface* Renderer::ReadFrame() const
{
    if (!frame_)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    SDL_SetRenderTarget(renderer_, frame_->Handle());
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
        Log::EngineError(std::string("Frame could not be read: ") + SDL_GetError());
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

bool Renderer::SaveFrame(const std::string& path) const
{
    SDL_Surface* frame = ReadFrame();
    if (!frame) {
        Log::EngineError("Screenshot not written to " + path + ": there is no frame to read");
        return false;
    }
    bool ok = IMG_SavePNG(frame, path.c_str()) == 0;
    if (!ok)
        Log::EngineError("Screenshot not written to " + path + ": " + IMG_GetError());
    SDL_FreeSurface(frame);
    return ok;
}

} // namespace engine
