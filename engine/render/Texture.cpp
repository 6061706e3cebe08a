/*
 * Owns SDL textures and creates them from surfaces, raw pixels, or empty for streaming and
 * rendering into. The factories return null on bad arguments or when SDL cannot create the
 * texture, so callers must test the result.
 */
#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <atomic>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : m_texture(texture), m_width(width), m_height(height)
{
    // Counts from 1 and gives each texture its own number, which StretchCache uses to tell pages
    // apart. The counter is atomic, so textures made on different threads still get different
    // numbers.
    static std::atomic<std::uint64_t> made{0};
    m_serial = ++made;
    SDL_SetTextureBlendMode(m_texture, SDL_BLENDMODE_BLEND);
}

Texture::~Texture()
{
    if (m_texture)
        SDL_DestroyTexture(m_texture);
}

// The surface is only read and stays with the caller.
std::unique_ptr<Texture> Texture::FromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    if (!renderer || !surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    if (!texture) {
        Log::EngineError(std::string("Texture upload failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Texture>(texture, surface->w, surface->h);
}

// A missing renderer or an empty size returns null without a log line; only an SDL failure is
// logged, with what naming the kind of texture.
std::unique_ptr<Texture> Texture::Create(SDL_Renderer* renderer, int width, int height, int access, const char* what)
{
    if (!renderer || width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access, width, height);
    if (!texture) {
        Log::EngineError(std::string(what) + " creation failed: " + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Texture>(texture, width, height);
}

std::unique_ptr<Texture> Texture::FromRgba(SDL_Renderer* renderer, int width, int height, const void* pixels)
{
    auto texture = Create(renderer, width, height, SDL_TEXTUREACCESS_STATIC, "Texture");
    // Rows must be tightly packed, four bytes a pixel: a width of 100 means 400 bytes a row. A
    // failed upload is logged, but the texture is still returned.
    if (texture && pixels && SDL_UpdateTexture(texture->Handle(), nullptr, pixels, width * 4) != 0)
        Log::EngineError(std::string("Texture upload failed: ") + SDL_GetError());
    return texture;
}

std::unique_ptr<Texture> Texture::CreateStreaming(SDL_Renderer* renderer, int width, int height)
{
    return Create(renderer, width, height, SDL_TEXTUREACCESS_STREAMING, "Streaming texture");
}

std::unique_ptr<Texture> Texture::CreateTarget(SDL_Renderer* renderer, int width, int height)
{
    return Create(renderer, width, height, SDL_TEXTUREACCESS_TARGET, "Render target");
}

} // namespace engine
