#pragma once

#include <cstdint>
#include <memory>
#include <string>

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
    // A texture whose pixels the program rewrites often (locked, then unlocked).
    static std::unique_ptr<Texture> CreateStreaming(SDL_Renderer* renderer, int width, int height);
    // A texture the renderer can draw into.
    static std::unique_ptr<Texture> CreateTarget(SDL_Renderer* renderer, int width, int height);

    // The SDL texture, for drawing calls.
    SDL_Texture* Handle() const { return m_texture; }
    // Lets go of the SDL texture without destroying it: its renderer is gone and took it along.
    void Forget() { m_texture = nullptr; }
    // Size in pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Tells textures apart over the program's life, where an address may be used again.
    std::uint64_t Serial() const { return m_serial; }

private:
    // An RGBA texture with the given SDL access; none, logged as `what`, when refused.
    static std::unique_ptr<Texture> Create(SDL_Renderer* renderer, int width, int height, int access, const char* what);

    SDL_Texture* m_texture = nullptr;
    int m_width = 0;
    int m_height = 0;
    std::uint64_t m_serial = 0;
};

} // namespace engine
