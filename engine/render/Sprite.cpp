#include "engine/render/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

Vec2 Sprite::PageUV(Vec2 local) const
{
    if (!texture || texture->Width() <= 0 || texture->Height() <= 0)
        return local;
    // Coordinates outside the picture would read its neighbours in the page.
    float u = (px + Clamp01(local.x) * pw) / texture->Width();
    // Page rows grow downward, picture v grows upward.
    float v = (py + (1.0f - Clamp01(local.y)) * ph) / texture->Height();
    return {u, v};
}

} // namespace engine
