/*
 * Builds the mesh of an atlas picture as one quad, nine pieces, a partial bar or a fan swept about
 * a point. Fill resolves the picture through GetSprite and hands it to the builder for the current
 * type, and the builders work from the widget's local rectangle. Setters that change how the
 * picture looks return early on an equal value and otherwise call MarkChanged. The sprite pointer
 * is looked up again on each call, so it should not be kept across an atlas reload.
 */
#include "engine/ui/UISprite.h"

#include "engine/io/TemplateFields.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void UISprite::SetSprite(const std::string& atlas, const std::string& name)
{
    if (atlas == m_atlas && name == m_name) return;
    m_atlas = atlas;
    m_name = name;
    // The next GetSprite must start over with the new names.
    m_looked = false;
    MarkChanged();
}

void UISprite::SetSpriteName(const std::string& name) { SetSprite(m_atlas, name); }

const Sprite* UISprite::GetSprite() const
{
    // Atlases can be reloaded at another scale, so a found sprite is looked up again each time.
    if (m_name.empty() || m_atlas.empty()) return nullptr;
    if (!m_looked) {
        m_looked = true;
        m_sprite = Atlas::FindSprite(m_atlas, m_name);
        return m_sprite;
    }
    Atlas* atlas = Atlas::Get(m_atlas);
    // Has is asked before Find, so a name that a reloaded atlas lacks gives null.
    m_sprite = atlas && atlas->Has(m_name) ? atlas->Find(m_name) : nullptr;
    return m_sprite;
}

void UISprite::SetType(Type type)
{
    if (type == m_type) return;
    m_type = type;
    MarkChanged();
}

void UISprite::SetFillCenter(bool on)
{
    if (on == m_fillCenter) return;
    m_fillCenter = on;
    MarkChanged();
}

void UISprite::SetFillDirection(FillDirection direction)
{
    if (direction == m_fillDirection) return;
    m_fillDirection = direction;
    MarkChanged();
}

void UISprite::SetFillAmount(float amount)
{
    // NaN and infinity become 0, so a progress ratio of 0/0 shows an empty bar; 1.7 is cut to 1.
    amount = Clamp01(std::isfinite(amount) ? amount : 0.0f);
    if (amount == m_fillAmount) return;
    m_fillAmount = amount;
    MarkChanged();
}

void UISprite::SetInvert(bool invert)
{
    if (invert == m_invert) return;
    m_invert = invert;
    MarkChanged();
}

void UISprite::MakePixelPerfect()
{
    if (const Sprite* s = GetSprite()) SetSize(s->size.x, s->size.y);
}

const Texture* UISprite::MainTexture() const
{
    const Sprite* s = GetSprite();
    return s ? s->texture : nullptr;
}

// Writes the colour only when it returns true.
bool UISprite::PlainColour(Color& colour) const
{
    const Sprite* s = GetSprite();
    if (!s || !s->plain) return false;
    colour = *s->plain;
    return true;
}

void UISprite::Fill(UIMesh& mesh)
{
    const Sprite* sprite = GetSprite();
    // An empty rectangle stops here, before FillRadial divides by its width and height.
    if (!sprite || Width() <= 0 || Height() <= 0) return;
    Color color = GetColor();
    color.a = FinalAlpha();
    switch (m_type) {
    case Type::Simple: FillSimple(mesh, *sprite, color); break;
    case Type::Sliced: FillSliced(mesh, *sprite, color); break;
    case Type::Filled: FillFilled(mesh, *sprite, color); break;
    }
}

void UISprite::FillSimple(UIMesh& mesh, const Sprite& sprite, const Color& color) const
{
    Rect r = LocalRect();
    // Positions in the picture run from 0 to 1, and PageUV turns them into places on the atlas
    // page.
    mesh.AddQuad({r.x, r.y}, {r.x + r.w, r.y + r.h}, sprite.PageUV({0, 0}), sprite.PageUV({1, 1}), color);
}

void UISprite::FillSliced(UIMesh& mesh, const Sprite& sprite, const Color& color) const
{
    if (!sprite.HasBorder()) {
        FillSimple(mesh, sprite, color);
        return;
    }
    Rect r = LocalRect();
    float bl = sprite.borderLeft, br = sprite.borderRight, bb = sprite.borderBottom, bt = sprite.borderTop;
    // A rectangle smaller than its corners squeezes them evenly.
    if (bl + br > r.w && bl + br > 0) {
        // Borders of 30 and 30 in a width of 40 give f = 2/3, so both shrink to 20 and the middle
        // column has no width.
        float f = r.w / (bl + br);
        bl *= f;
        br *= f;
    }
    if (bb + bt > r.h && bb + bt > 0) {
        float f = r.h / (bb + bt);
        bb *= f;
        bt *= f;
    }
    // At least 1, as the borders are divided by these.
    float sw = std::max(sprite.size.x, 1.0f), sh = std::max(sprite.size.y, 1.0f);
    float xs[4] = {r.x, r.x + bl, r.x + r.w - br, r.x + r.w};
    float ys[4] = {r.y, r.y + bb, r.y + r.h - bt, r.y + r.h};
    // Uses the full borders, not the squeezed ones, so a squeezed corner still shows its whole
    // part of the picture. A picture 100 wide with borders of 20, drawn 300 wide from x = 0, has
    // columns at 0, 20, 280 and 300 and picture cuts at 0, 0.2, 0.8 and 1.
    float us[4] = {0, sprite.borderLeft / sw, 1 - sprite.borderRight / sw, 1};
    float vs[4] = {0, sprite.borderBottom / sh, 1 - sprite.borderTop / sh, 1};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !m_fillCenter) continue;
            mesh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, sprite.PageUV({us[x], vs[y]}),
                         sprite.PageUV({us[x + 1], vs[y + 1]}), color);
        }
    }
}

void UISprite::FillFilled(UIMesh& mesh, const Sprite& sprite, const Color& color) const
{
    if (m_fillAmount <= 0) return;
    Rect r = LocalRect();
    float a = m_fillAmount;
    switch (m_fillDirection) {
    case FillDirection::Horizontal: {
        // The same shares cut the rectangle and the picture, so the picture is uncovered rather
        // than squashed. An amount of 0.25 spans 0 to 0.25, or 0.75 to 1 when inverted.
        float u0 = m_invert ? 1 - a : 0, u1 = m_invert ? 1 : a;
        mesh.AddQuad({r.x + r.w * u0, r.y}, {r.x + r.w * u1, r.y + r.h}, sprite.PageUV({u0, 0}),
                     sprite.PageUV({u1, 1}), color);
        break;
    }
    case FillDirection::Vertical: {
        float v0 = m_invert ? 1 - a : 0, v1 = m_invert ? 1 : a;
        mesh.AddQuad({r.x, r.y + r.h * v0}, {r.x + r.w, r.y + r.h * v1}, sprite.PageUV({0, v0}),
                     sprite.PageUV({1, v1}), color);
        break;
    }
    case FillDirection::Radial90:
        // Swept about the lower-left corner, from the top edge.
        FillRadial(mesh, sprite, color, {r.x, r.y}, 90, 90 * a);
        break;
    case FillDirection::Radial180:
        // Swept about the middle of the bottom edge, from the left.
        FillRadial(mesh, sprite, color, {r.x + r.w * 0.5f, r.y}, 180, 180 * a);
        break;
    case FillDirection::Radial360:
        // A clock sweep from twelve o'clock.
        FillRadial(mesh, sprite, color, {r.x + r.w * 0.5f, r.y + r.h * 0.5f}, 90, 360 * a);
        break;
    }
}

void UISprite::FillRadial(UIMesh& mesh, const Sprite& sprite, const Color& color, Vec2 c, float startDeg,
                          float sweepDeg) const
{
    Rect r = LocalRect();
    // At a full turn the start and end meet at the same point, so a plain quad replaces the fan.
    if (sweepDeg >= 359.999f) {
        FillSimple(mesh, sprite, color);
        return;
    }
    // Clockwise unless inverted: angles fall from the start.
    float dir = m_invert ? 1.0f : -1.0f;
    // Texture positions follow from the place in the rectangle, so the picture stays still while
    // the edge sweeps over it.
    auto uvAt = [&](Vec2 p) { return sprite.PageUV({(p.x - r.x) / r.w, (p.y - r.y) / r.h}); };
    // Follows a ray from the centre to the nearest side it heads for. In a rectangle 200 by 100 at
    // 45 degrees from the middle, the right side is about 141 away and the top about 71, so the
    // ray ends 50 right and 50 up.
    auto boundary = [&](float deg) {
        float rad = deg * kDegToRad;
        Vec2 d{std::cos(rad), std::sin(rad)};
        float t = std::numeric_limits<float>::max();
        // The small limits skip sides the ray runs along, where the division would blow up.
        if (d.x > 1e-6f) t = std::min(t, (r.x + r.w - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, (r.x - c.x) / d.x);
        if (d.y > 1e-6f) t = std::min(t, (r.y + r.h - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, (r.y - c.y) / d.y);
        if (t == std::numeric_limits<float>::max() || t < 0) t = 0;
        return Vec2{c.x + d.x * t, c.y + d.y * t};
    };
    std::vector<std::pair<float, Vec2>> points;  // (progress along the sweep, point)
    points.push_back({0.0f, boundary(startDeg)});
    points.push_back({sweepDeg, boundary(startDeg + dir * sweepDeg)});
    Vec2 corners[4] = {{r.x, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}, {r.x + r.w, r.y}};
    // Corners the sweep passes must join the outline, or the fan would cut straight across them.
    for (Vec2 k : corners) {
        Vec2 d = k - c;
        // A corner that is itself the centre, as in Radial90, has no direction.
        if (d.Length() < 1e-4f) continue;
        float deg = std::atan2(d.y, d.x) * kRadToDeg;
        // Adding 720 keeps the value positive for fmod. Clockwise from 90 degrees, a corner at 45
        // gives 765 and so 45, while one at 135 gives 675 and so 315.
        float progress = std::fmod((deg - startDeg) * dir + 720.0f, 360.0f);
        // Corners at the very start or end are left out, as the boundary points already cover
        // them.
        if (progress > 1e-3f && progress < sweepDeg) points.push_back({progress, k});
    }
    // The end point was added before the corners, and the fan needs its rim in sweep order.
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<UIVertex> fan;
    fan.push_back({c, uvAt(c), color});
    for (const auto& [progress, p] : points) fan.push_back({p, uvAt(p), color});
    mesh.AddFan(fan);
}

void UISprite::Load(const TemplateFields& fields)
{
    UIWidget::Load(fields);
    m_atlas = fields.String("atlas", m_atlas);
    m_name = fields.String("sprite", m_name);
    // A missing or unknown type or direction falls back to simple or horizontal; the other fields
    // keep their current values.
    std::string type = fields.String("spriteType", "simple");
    m_type = type == "sliced" ? Type::Sliced : type == "filled" ? Type::Filled : Type::Simple;
    std::string fill = fields.String("fillDirection", "horizontal");
    m_fillDirection = fill == "vertical"    ? FillDirection::Vertical
                      : fill == "radial90"  ? FillDirection::Radial90
                      : fill == "radial180" ? FillDirection::Radial180
                      : fill == "radial360" ? FillDirection::Radial360
                                            : FillDirection::Horizontal;
    m_fillAmount = Clamp01(fields.Float("fillAmount", m_fillAmount));
    m_invert = fields.Bool("invert", m_invert);
    m_fillCenter = fields.Bool("fillCenter", m_fillCenter);
    m_looked = false;
    // Comes last because it needs the atlas and sprite names read above.
    if (fields.Bool("pixelPerfect", false)) MakePixelPerfect();
}

}  // namespace engine
