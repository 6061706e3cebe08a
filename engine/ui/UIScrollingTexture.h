#pragma once

#include "engine/ui/UISprite.h"

namespace engine {

// An atlas picture that repeats across its widget and can be shifted: the texture rectangle's
// x and y move the picture by that share of its size (a sky or water that scrolls), w and h
// say how many times it repeats.
class UIScrollingTexture : public UISprite {
public:
    // The texture rectangle: offset (x, y) and repeats (w, h) in picture sizes.
    const Rect& UVRect() const { return m_uv; }
    void SetUVRect(const Rect& uv);

    void Fill(UIMesh& mesh) override;
    void Load(const TemplateFields& fields) override;

private:
    Rect m_uv{0, 0, 1, 1};
};

}  // namespace engine
