#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderable.h"

#include <string>

namespace engine {

struct Sprite;

// A renderable drawn with an atlas sprite (plain colour where it has none) and a blend mode.
class TexturedRenderable : public Renderable {
public:
    // The picture drawn, or none. A sprite named by a template is looked up when first asked
    // for, so an atlas loads only once something of it is drawn.
    const Sprite* GetSprite() const
    {
        if (!m_named.empty())
            LookUp();
        return m_sprite;
    }
    void SetSprite(const Sprite* sprite)
    {
        m_named.clear();
        m_sprite = sprite;
    }
    // Looks the sprite up by atlas and name (a missing one is logged once and gives none).
    void SetSprite(const std::string& atlas, const std::string& name);

    // How it is blended over what lies below it.
    BlendMode Blend() const { return m_blend; }
    void SetBlend(BlendMode blend) { m_blend = blend; }

    // Reads "sprite" ("atlas/name"), "blend" and "sortingOrder".
    void Load(const TemplateFields& fields) override;

private:
    void LookUp() const;

    mutable std::string m_named; // "atlas/name", not looked up yet
    mutable const Sprite* m_sprite = nullptr;
    BlendMode m_blend = BlendMode::Alpha;
};

} // namespace engine
