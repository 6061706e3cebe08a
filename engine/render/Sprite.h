#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <string>

namespace engine {

class Texture;

// A named picture inside an atlas page.
struct Sprite {
    std::string atlas;
    std::string name;
    const Texture* texture = nullptr;
    // Where the picture lies in its page, in page pixels.
    int px = 0, py = 0, pw = 0, ph = 0;
    // Size in design pixels (the SVG's own width and height).
    Vec2 size;
    // Point of the picture that sits on the object's position, 0..1 from the lower left.
    Vec2 pivot{0.5f, 0.5f};
    // Nine-slice borders in design pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    // Design pixels per world unit (a 72-pixel picture covers one 0.72 cell).
    float pixelsPerUnit = 100.0f;
    // The colour of every pixel when the picture is one plain colour: such a picture is drawn
    // as a filled area, far cheaper for the software renderer than a stretched copy.
    std::optional<Color> plain;
    // The largest rectangle of the picture, in page pixels, whose pixels are all fully opaque
    // (empty when none).
    int opaqueX = 0, opaqueY = 0, opaqueW = 0, opaqueH = 0;

    // Size in world units.
    Vec2 WorldSize() const { return size / pixelsPerUnit; }
    // True when the sprite has nine-slice borders.
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    // Page texture coordinate of a point given in 0..1 of the picture (v grows upward).
    Vec2 PageUV(Vec2 local) const;
};

} // namespace engine
