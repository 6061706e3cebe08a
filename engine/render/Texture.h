#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A GPU-side image owned by one renderer.
class Texture {
public:
    // Takes ownership of an SDL texture.
    Texture(SDL_Texture* texture, int width, int height);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Uploads a surface (any pixel format); none when the renderer refuses it.
    static std::unique_ptr<Texture> FromSurface(SDL_Renderer* renderer, SDL_Surface* surface);
    // Uploads tightly packed RGBA8 pixels (r first in memory).
    static std::unique_ptr<Texture> FromRgba(SDL_Renderer* renderer, int width, int height, const void* pixels);
    // A texture of tightly packed RGBA8 pixels uploaded only when it is first drawn, so pages
    // nothing shows take no memory. The pixels stay readable as long as the texture needs
    // them; uploaded is called after each upload. A reloadable one keeps its pixels' source
    // and can be let go of while unused (Evict), to be uploaded again when drawn; any other
    // drops the source (and whatever uploaded holds) once uploaded.
    static std::unique_ptr<Texture> Deferred(SDL_Renderer* renderer, int width, int height, const void* pixels,
                                             std::function<void()> uploaded, bool reloadable);
    // A texture whose pixels the program rewrites often (locked, then unlocked).
    static std::unique_ptr<Texture> CreateStreaming(SDL_Renderer* renderer, int width, int height);
    // A texture the renderer can draw into.
    static std::unique_ptr<Texture> CreateTarget(SDL_Renderer* renderer, int width, int height);

    // The SDL texture, for drawing calls (a deferred one is uploaded now).
    SDL_Texture* Handle() const
    {
        if (!m_texture && m_source)
            Upload();
        m_used = true;
        return m_texture;
    }
    // Whether its pixels are in the renderer (false while a deferred texture waits to be drawn).
    bool Uploaded() const { return m_texture != nullptr; }
    // Whether it was drawn (its handle asked for) since the last call; clears the mark.
    bool TakeUsed() { return std::exchange(m_used, false); }
    // Destroys the uploaded pixels of a reloadable texture; it uploads again when next drawn.
    // False (nothing changed) for any other.
    bool Evict();
    // Lets go of the SDL texture without destroying it: its renderer is gone and took it along.
    void Forget()
    {
        m_texture = nullptr;
        m_source.reset();
    }
    // Size in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Tells textures apart over the program's life, where an address may be used again.
    std::uint64_t Serial() const { return m_serial; }
    // Parts of the texture, in its pixels, where every pixel is fully opaque: what a picture
    // drawn from there hides of whatever lies behind it.
    void SetOpaqueAreas(std::vector<SDL_Rect> areas) { m_opaque = std::move(areas); }
    const std::vector<SDL_Rect>& OpaqueAreas() const { return m_opaque; }

private:
    // Where a deferred texture's pixels come from.
    struct Source {
        SDL_Renderer* renderer = nullptr;
        const void* pixels = nullptr;
        std::function<void()> uploaded;
        bool reloadable = false;
    };
    void Upload() const;

    // An RGBA texture with the given SDL access; none, logged as `what`, when refused.
    static std::unique_ptr<Texture> Create(SDL_Renderer* renderer, int width, int height, int access, const char* what);

    mutable SDL_Texture* m_texture = nullptr;
    mutable std::unique_ptr<Source> m_source;
    mutable bool m_used = false;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_serial = 0;
    std::vector<SDL_Rect> m_opaque;
};

} // namespace engine
