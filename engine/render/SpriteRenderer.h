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
    Color GetColor() const override { return color_; }
    void SetColor(const Color& color) override { color_ = color; }
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }

    // Mirrors the picture about its pivot.
    bool FlipX() const { return flipX_; }
    bool FlipY() const { return flipY_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // Corners of the picture in the object's own space: lower left, lower right, upper right, upper left.
    bool LocalCorners(Vec3 out[4]) const;
    // The picture's rectangle in the object's space (x, y of the lower left corner).
    Rect LocalBounds() const;

    void Collect(DrawList& list) override;
    // Reads "sprite" ("atlas/name"), "color", "flipX", "flipY", "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
};

} // namespace engine
