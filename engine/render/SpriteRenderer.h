#pragma once

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"
#include "engine/tween/IColorTarget.h"

#include <string>

namespace engine {

struct Sprite;

// Draws one sprite at its object's transform, tinted, optionally mirrored.
class SpriteRenderer : public Renderable, public IColorTarget {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* sprite) : sprite_(sprite) {}

    // The sprite shown; none draws nothing.
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // Looks the sprite up by atlas and name (a missing one shows nothing).
    void SetSprite(const std::string& atlas, const std::string& name);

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

    // How the picture is blended over what lies below it.
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    // Corners of the picture in the object's own space: lower left, lower right, upper right, upper left.
    bool LocalCorners(Vec3 out[4]) const;
    // The picture's rectangle in the object's space (x, y of the lower left corner).
    Rect LocalBounds() const;

    void Collect(DrawList& list) override;
    // Reads "sprite" ("atlas/name"), "color", "flipX", "flipY", "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    const Sprite* sprite_ = nullptr;
    Color color_ = Color::White();
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
