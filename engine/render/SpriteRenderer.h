#pragma once

#include "engine/core/Math.h"
#include "engine/render/TexturedRenderable.h"
#include "engine/tween/IColorTarget.h"

#include <string>

namespace engine {

struct Sprite;

// Draws one sprite at its object's transform, tinted, optionally mirrored.
class SpriteRenderer : public TexturedRenderable, public IColorTarget {
public:
    SpriteRenderer() = default;
    // Shows this sprite (none draws nothing).
    explicit SpriteRenderer(const Sprite* sprite) { SetSprite(sprite); }

    // Tint, alpha included.
    Color GetColor() const override { return m_color; }
    void SetColor(const Color& color) override { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }

    // Mirrors the picture about its pivot.
    bool FlipX() const { return m_flipX; }
    bool FlipY() const { return m_flipY; }
    void SetFlipX(bool flip) { m_flipX = flip; }
    void SetFlipY(bool flip) { m_flipY = flip; }

    // Corners of the picture in the object's own space: lower left, lower right, upper right, upper left.
    bool LocalCorners(Vec3 out[4]) const;
    // The picture's rectangle in the object's space (x, y of the lower left corner).
    Rect LocalBounds() const;

    void Collect(DrawList& list) override;
    // Reads "sprite" ("atlas/name"), "color", "flipX", "flipY", "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    Color m_color = Color::White();
    bool m_flipX = false;
    bool m_flipY = false;
};

} // namespace engine
