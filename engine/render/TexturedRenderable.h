#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"

#include <string>

namespace engine {

struct Sprite;

// A renderable drawn with an atlas sprite (plain colour where it has none) and a blend mode.
class TexturedRenderable : public Renderable {
public:
    // The picture drawn, or none.
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }
    // Looks the sprite up by atlas and name (a missing one is logged once and gives none).
    void SetSprite(const std::string& atlas, const std::string& name);

    // How it is blended over what lies below it.
    BlendMode Blend() const { return blend_; }
    void SetBlend(BlendMode blend) { blend_ = blend; }

    // Reads "sprite" ("atlas/name"), "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    const Sprite* sprite_ = nullptr;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace engine
