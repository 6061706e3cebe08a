#include "engine/render/Texture.h"

#include "engine/core/Log.h"

#include <SDL.h>

namespace engine {

Texture::Texture(SDL_Texture* texture, int width, int height)
    : texture_(texture), width_(width), height_(height)
{
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
}

Texture::~Texture()
{
    if (texture_)
        SDL_DestroyTexture(texture_);
}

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

std::unique_ptr<Texture> Texture::FromRgba(SDL_Renderer* renderer, int width, int height, const void* pixels)
{
    if (!renderer || width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        Log::EngineError(std::string("Texture creation failed: ") + SDL_GetError());
        return nullptr;
    }
    if (pixels)
        SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
    return std::make_unique<Texture>(texture, width, height);
}

std::unique_ptr<Texture> Texture::CreateTarget(SDL_Renderer* renderer, int width, int height)
{
    if (!renderer || width <= 0 || height <= 0)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        Log::EngineError(std::string("Render target creation failed: ") + SDL_GetError());
        return nullptr;
    }
    return std::make_unique<Texture>(texture, width, height);
}

} // namespace engine
