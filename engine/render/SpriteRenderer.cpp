/*
 * Turns a sprite into one textured quad for the draw list. LocalBounds places the picture around
 * its pivot, LocalCorners mirrors that rectangle, and Collect takes the corners through the world
 * matrix to the screen and pairs them with page coordinates.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Sprite.h"

namespace engine {

Rect SpriteRenderer::LocalBounds() const
{
    const Sprite* sprite = GetSprite();
    if (!sprite)
        return {};
    Vec2 size = sprite->WorldSize();
    // A 72-pixel square at 100 pixels per unit with a centred pivot gives {-0.36, -0.36, 0.72,
    // 0.72}. Flips are not applied here.
    return {-sprite->pivot.x * size.x, -sprite->pivot.y * size.y, size.x, size.y};
}

bool SpriteRenderer::LocalCorners(Vec3 out[4]) const
{
    if (!GetSprite())
        return false;
    Rect r = LocalBounds();
    float x0 = r.x, x1 = r.x + r.w, y0 = r.y, y1 = r.y + r.h;
    // Only the positions change sign. The corners keep the picture's own order, so the fixed kUV
    // order in Collect shows it mirrored.
    if (m_flipX) {
        x0 = -x0;
        x1 = -x1;
    }
    if (m_flipY) {
        y0 = -y0;
        y1 = -y1;
    }
    out[0] = {x0, y0, 0};
    out[1] = {x1, y0, 0};
    out[2] = {x1, y1, 0};
    out[3] = {x0, y1, 0};
    return true;
}

void SpriteRenderer::Collect(DrawList& list)
{
    Vec3 local[4];
    if (m_color.a <= 0 || !LocalCorners(local))
        return;
    const Sprite* sprite = GetSprite();
    Mat4 world = GetTransform().WorldMatrix();
    static constexpr Vec2 kUV[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    ScreenVertex corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {list.ToScreen(world.MultiplyPoint(local[i])), m_color, sprite->PageUV(kUV[i])};
    list.AddQuad(GetSortKey(), sprite->texture, corners, Blend());
}

void SpriteRenderer::Load(const TemplateFields& fields)
{
    TexturedRenderable::Load(fields);
    m_color = fields.GetColor("color", m_color);
    m_flipX = fields.Bool("flipX", m_flipX);
    m_flipY = fields.Bool("flipY", m_flipY);
}

} // namespace engine
