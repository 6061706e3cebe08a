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
#include <cmath>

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

// The whole pixels a command's corners span, with a pixel of margin all round.
SDL_Rect Around(const std::vector<SDL_Vertex>& vertices, const DrawList::Command& c)
{
    if (c.vertexCount <= 0)
        return SDL_Rect{0, 0, 0, 0};
    float x0 = vertices[c.firstVertex].position.x, x1 = x0;
    float y0 = vertices[c.firstVertex].position.y, y1 = y0;
    for (int v = 1; v < c.vertexCount; ++v) {
        const SDL_FPoint& p = vertices[c.firstVertex + v].position;
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return SDL_Rect{left, top, static_cast<int>(std::ceil(x1)) + 2 - left, static_cast<int>(std::ceil(y1)) + 2 - top};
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
    : m_renderer(renderer), m_window(window), m_surface(surface), m_software(software)
{
    SDL_GetRendererOutputSize(m_renderer, &m_width, &m_height);
    Live().push_back(this);
}

Renderer::~Renderer()
{
    std::erase(Live(), this);
    m_backdrops.clear();
    m_stretched.Clear();
    if (m_renderer)
        SDL_DestroyRenderer(m_renderer);
    if (m_surface)
        SDL_FreeSurface(m_surface);
}

std::unique_ptr<Renderer> Renderer::CreateForWindow(SDL_Window* window, bool preferSoftware)
{
    if (!window)
        return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // A software frame goes to the window as it is: left to itself SDL would open OpenGL to
    // ask whether uploading it as a texture is faster, loading a rasteriser the frame never uses.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // SDL's OpenGL renderer would compile all its shaders up front, video formats included,
    // and a software GL keeps each compiled one (about 12 MiB). The fixed pipeline it falls
    // back to fills the same pixels and builds only the states a frame uses.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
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
    if (width == m_width && height == m_height)
        return;
    m_width = width;
    m_height = height;
    m_backdrops.clear();
    m_drawn = false;
}

bool Renderer::EnsureFrame()
{
    if (m_window) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        Resize(w, h);
    }
    return m_width > 0 && m_height > 0;
}

void Renderer::RenderFrame(Engine& engine)
{
    // Cameras place things by the engine's idea of the screen; keep it the frame's size.
    if (engine.ScreenWidth() != m_width || engine.ScreenHeight() != m_height)
        engine.SetScreenSize(m_width, m_height);
    Gather(engine, m_list);
    RenderList(m_list);
}

void Renderer::Gather(Engine& engine, DrawList& list)
{
    // Kept between frames: gathering allocates nothing once the lists have grown.
    static thread_local std::vector<Renderable*> renderables;
    static thread_local std::vector<Camera*> cameras;
    renderables.clear();
    engine.Cameras(cameras);
    for (Scene* scene : {&engine.PersistentScene(), &engine.CurrentScene()})
        for (size_t i = 0; i < scene->RootCount(); ++i)
            CollectRenderables(*scene->Root(i), renderables);
    list.Clear();
    int index = 0;
    for (Camera* camera : cameras) {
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

void Renderer::Snapshot(Backdrop& backdrop)
{
    backdrop.lastShown = m_frame;
    if (backdrop.areas.empty())
        return;
    // The copy spans only what its masks cover, and grows (never shrinks) as they move, so a
    // mask that holds still makes it once. A static texture: a streaming one would keep a
    // second copy beside it on renderers that upload.
    SDL_Rect wanted = backdrop.areas.front();
    for (const SDL_Rect& area : backdrop.areas)
        SDL_UnionRect(&wanted, &area, &wanted);
    SDL_Rect both;
    SDL_UnionRect(&wanted, &backdrop.bounds, &both);
    if (!backdrop.texture || !SDL_RectEquals(&both, &backdrop.bounds)) {
        backdrop.bounds = backdrop.texture ? both : wanted;
        backdrop.texture = Texture::FromRgba(m_renderer, backdrop.bounds.w, backdrop.bounds.h, nullptr);
    }
    if (!backdrop.texture)
        return;
    // Only what the masks cover: the pixels keep the frame's own alpha, as they were. They pass
    // a band of rows at a time, so a mask over most of the screen needs no second copy of it.
    constexpr int kBandRows = 32;
    for (const SDL_Rect& area : backdrop.areas) {
        const size_t count = static_cast<size_t>(area.w) * static_cast<size_t>(std::min(area.h, kBandRows));
        if (m_bandPixels.size() < count)
            m_bandPixels.resize(count);
        for (int y = 0; y < area.h; y += kBandRows) {
            const SDL_Rect band{area.x, area.y + y, area.w, std::min(kBandRows, area.h - y)};
            if (SDL_RenderReadPixels(m_renderer, &band, SDL_PIXELFORMAT_RGBA32, m_bandPixels.data(), band.w * 4) != 0) {
                Log::EngineError(std::string("Frame could not be read for a mask: ") + SDL_GetError());
                break;
            }
            const SDL_Rect at{band.x - backdrop.bounds.x, band.y - backdrop.bounds.y, band.w, band.h};
            SDL_UpdateTexture(backdrop.texture->Handle(), &at, m_bandPixels.data(), band.w * 4);
        }
    }
}

bool Renderer::MasksRedraw(const DrawList& list) const
{
    // A mask shows a copy of the frame as it stood before some command. Drawing those commands
    // again inside the mask's rectangle gives the same pixels, when the frame is opaque (the
    // copy then is too), the mask a plain rectangle, and the renderer fills each pixel of a
    // clipped command as it fills it whole: any command on the device, only copies texel for
    // pixel or plain fills in software.
    if (m_clear.a < 1.0f)
        return false;
    const auto& commands = list.Commands();
    const auto& vertices = list.Vertices();
    const auto& indices = list.Indices();
    for (size_t b = 0; b < commands.size(); ++b) {
        const auto& mask = commands[b];
        if (!mask.backdropBelow)
            continue;
        if (mask.indexCount != 6 || !Occlusion::FillsRectangle(&indices[mask.firstIndex], &vertices[mask.firstVertex]))
            return false;
        const SDL_Rect area = Occlusion::Bounds(list, mask, m_width, m_height);
        for (size_t j = 0; j < m_occlusion.CopiedBefore(b); ++j) {
            const auto& c = commands[j];
            const SDL_Rect bounds = Occlusion::Bounds(list, c, m_width, m_height);
            if (m_occlusion.Hidden(j) || !SDL_HasIntersection(&bounds, &area))
                continue;
            if (c.backdropBelow)
                return false;
            if (!m_software || !c.texture)
                continue;
            for (int t = 0; t < c.indexCount; t += 6)
                if (t + 6 > c.indexCount || !Occlusion::TexelForPixel(&indices[c.firstIndex + t], &vertices[c.firstVertex], c.texture))
                    return false;
        }
    }
    return true;
}

void Renderer::Execute(DrawList& list)
{
    // Only the software rasteriser pays for a stretch; elsewhere a copy would be memory for nothing.
    if (m_software)
        m_stretched.Apply(m_renderer, list);
    // What opaque pictures hide costs filled pixels for nothing. Off the software rasteriser a
    // clipped picture fills its pixels as it would whole, stretched or not, but each clip costs
    // the device about what filling a square of 90 pixels does.
    m_occlusion.Find(list, m_width, m_height, m_shortcuts, !m_software, m_software ? 0 : kDevicePartCost);
    SDL_SetRenderTarget(m_renderer, nullptr);
    SDL_RenderSetClipRect(m_renderer, nullptr);
    m_drawn = true;
    auto byte = [](float c) { return static_cast<Uint8>(Clamp01(c) * 255.0f + 0.5f); };
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, byte(m_clear.r), byte(m_clear.g), byte(m_clear.b), byte(m_clear.a));
    SDL_RenderClear(m_renderer);

    const auto& commands = list.Commands();
    auto& vertices = list.Vertices();
    const auto& indices = list.Indices();

    // Where this frame's masks lie, by the sorting order they show the frame below. A copy no
    // mask has shown for a while goes: the screen that had those masks is gone.
    ++m_frame;
    std::erase_if(m_backdrops, [this](const auto& kept) { return m_frame - kept.second.lastShown > kBackdropKeepFrames; });
    for (auto& [order, backdrop] : m_backdrops)
        backdrop.areas.clear();
    const SDL_Rect screen{0, 0, m_width, m_height};
    for (const auto& c : commands) {
        if (!c.backdropBelow || c.vertexCount <= 0)
            continue;
        // A pixel of margin: sampling at an edge may round into the neighbour.
        const SDL_Rect around = Around(vertices, c);
        SDL_Rect area;
        if (SDL_IntersectRect(&around, &screen, &area))
            m_backdrops[*c.backdropBelow].areas.push_back(area);
    }

    m_batches = 0;
    auto send = [&](const DrawBatcher::State& state, std::vector<SDL_Vertex>& batchVertices, std::vector<int>& batchIndices) {
        ++m_batches;
        if (state.clip)
            SDL_RenderSetClipRect(m_renderer, &*state.clip);
        else
            SDL_RenderSetClipRect(m_renderer, nullptr);
        SDL_Texture* tex = state.texture ? state.texture->Handle() : nullptr;
        if (tex && m_software)
            m_tiling.Cut(batchVertices, batchIndices);
        if (tex)
            SDL_SetTextureBlendMode(tex, ToSdl(state.blend));
        else
            SDL_SetRenderDrawBlendMode(m_renderer, ToSdl(state.blend));
        SDL_RenderGeometry(m_renderer, tex, batchVertices.data(), static_cast<int>(batchVertices.size()),
                           batchIndices.data(), static_cast<int>(batchIndices.size()));
        if (tex)
            SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    };
    auto flush = [&] { m_batcher.Flush(send); };
    m_batcher.SetReordering(m_shortcuts);

    auto add = [&](const DrawList::Command& c, const Texture* texture, const std::optional<SDL_Rect>& clip) {
        // Whichever rasteriser fills the corners stays within a pixel of them.
        const SDL_Rect around = Around(vertices, c);
        SDL_Rect bounds;
        if (!SDL_IntersectRect(&around, &screen, &bounds))
            return;
        m_batcher.Add({texture, c.blend, clip}, bounds,
                      std::span<const SDL_Vertex>(vertices.data() + c.firstVertex, static_cast<size_t>(c.vertexCount)),
                      std::span<const int>(indices.data() + c.firstIndex, static_cast<size_t>(c.indexCount)));
    };
    // Drawn in parts, the same corners clipped to each part: each pixel is filled as it would
    // have been filled whole. Within: only what falls inside that rectangle.
    auto draw = [&](size_t i, const Texture* texture, const std::optional<SDL_Rect>& within) {
        const auto& c = commands[i];
        const auto parts = m_occlusion.Parts(i);
        auto clipped = [&](const std::optional<SDL_Rect>& clip) {
            if (!within)
                return add(c, texture, clip);
            SDL_Rect both;
            if (SDL_IntersectRect(&*within, clip ? &*clip : &*within, &both))
                add(c, texture, both);
        };
        if (parts.empty())
            clipped(c.clip);
        for (const SDL_Rect& part : parts)
            clipped(part);
    };
    const bool redrawn = m_shortcuts && MasksRedraw(list);

    // Backdrops asked for by the current camera, lowest sorting order first.
    std::vector<int>& pending = m_pending;
    pending.clear();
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
            if (redrawn)
                pending.clear();
        }
        while (!pending.empty() && c.key.sortingOrder >= pending.front()) {
            flush();
            Snapshot(m_backdrops[pending.front()]);
            pending.erase(pending.begin());
        }

        if (m_occlusion.Hidden(i))
            continue;
        if (c.backdropBelow && redrawn) {
            // What the frame held there, drawn again: the same pixels without reading the frame back.
            flush();
            const SDL_Rect area = Occlusion::Bounds(list, c, m_width, m_height);
            SDL_RenderSetClipRect(m_renderer, &area);
            SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(m_renderer, byte(m_clear.r), byte(m_clear.g), byte(m_clear.b), byte(m_clear.a));
            SDL_RenderFillRect(m_renderer, &area);
            for (size_t j = 0; j < m_occlusion.CopiedBefore(i); ++j)
                if (!m_occlusion.Hidden(j))
                    draw(j, commands[j].texture, area);
            flush();
            continue;
        }
        const Texture* texture = c.texture;
        if (c.backdropBelow) {
            // A backdrop drawn below its own threshold shows the frame as it stands now.
            auto found = std::find(pending.begin(), pending.end(), *c.backdropBelow);
            if (found != pending.end()) {
                flush();
                Snapshot(m_backdrops[*found]);
                pending.erase(found);
            }
            const Backdrop& backdrop = m_backdrops[*c.backdropBelow];
            texture = backdrop.texture.get();
            if (!texture)
                continue;
            const SDL_Rect& at = backdrop.bounds;
            float invW = 1.0f / static_cast<float>(at.w), invH = 1.0f / static_cast<float>(at.h);
            // The software renderer drops the fractions of a corner and of its texel, each on
            // its own: k / w * w can come out just under k, and a copy whose size does not divide
            // evenly came out a row or column off. Corners go to the whole pixel it keeps, and
            // each texel coordinate to the middle of the texel under that pixel (the far edge
            // of the copy stays on its edge: SDL refuses coordinates past it).
            auto middle = [](float pixel, int origin, float inv) {
                return std::clamp((pixel - static_cast<float>(origin) + 0.5f) * inv, 0.0f, 1.0f);
            };
            for (int v = 0; v < c.vertexCount; ++v) {
                SDL_Vertex& sv = vertices[c.firstVertex + v];
                if (m_software) {
                    sv.position = {std::trunc(sv.position.x), std::trunc(sv.position.y)};
                    sv.tex_coord = {middle(sv.position.x, at.x, invW), middle(sv.position.y, at.y, invH)};
                } else {
                    sv.tex_coord = {(sv.position.x - static_cast<float>(at.x)) * invW, (sv.position.y - static_cast<float>(at.y)) * invH};
                }
            }
        }

        draw(i, texture, std::nullopt);
    }
    flush();
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void Renderer::Present()
{
    if (!m_drawn)
        return;
    SDL_RenderPresent(m_renderer);
}

SDL_Surface* Renderer::ReadFrame() const
{
    if (!m_drawn)
        return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out)
        return nullptr;
    SDL_SetRenderTarget(m_renderer, nullptr);
    if (SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) != 0) {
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
