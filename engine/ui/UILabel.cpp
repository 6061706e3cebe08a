/*
 * Turns a string into pixels, then a texture, and draws it as one quad. Setters that affect the
 * print store their value and raise m_dirty; Refresh does the layout and rasterising later, when
 * drawing, a query or a late frame calls for it. MainTexture uploads the pixels on demand and Fill
 * places the quad, both working from the layout the last Refresh left. Every living label sits in
 * one static list, which lets ReleaseIdleTextures free the print of those not drawn lately.
 */
#include "engine/ui/UILabel.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

UILabel::UILabel() { Live().push_back(this); }

UILabel::~UILabel()
{
    // Must run before the members are destroyed, so that a texture of a departed renderer is
    // forgotten rather than freed.
    DropStaleTexture();
    auto& live = Live();
    // The last entry fills the gap, so nothing is shifted; the order of the list carries no
    // meaning.
    if (auto it = std::find(live.begin(), live.end(), this); it != live.end()) {
        *it = live.back();
        live.pop_back();
    }
}

std::vector<UILabel*>& UILabel::Live()
{
    // Built on first use, so a label constructed during static initialisation still finds the list
    // ready.
    static std::vector<UILabel*> live;
    return live;
}

void UILabel::ReleaseIdleTextures()
{
    for (UILabel* label : Live()) {
        // Reads and clears the flag in one step: a label drawn since the last call survives this
        // one, but goes at the next unless MainTexture runs in between. m_hasImage and m_layout
        // stay, which is what allows printing again.
        if (!std::exchange(label->m_drawnSinceRelease, false)) {
            label->DropStaleTexture();
            label->m_texture.reset();
            label->m_image.reset();
        }
    }
}

// Const and limited to mutable members because the const MainTexture calls it. While the current
// main renderer is the one recorded at upload, the texture is kept.
void UILabel::DropStaleTexture() const
{
    // A renderer takes its textures with it when it goes; ours must not be freed twice.
    if (m_texture && Renderer::Main() != m_textureRenderer) {
        m_texture->Forget();
        m_texture.reset();
    }
}

namespace {

UILabel::TextHook& Hook()
{
    static UILabel::TextHook hook;
    return hook;
}

SDL_Color ToSdl(const Color& c)
{
    // Clamping comes first because a Uint8 would wrap: 1.2 gives 306, stored as 50. Rounding takes
    // 0.5 to 128.
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

}  // namespace

void UILabel::SetTextHook(TextHook hook) { Hook() = std::move(hook); }

void UILabel::SetText(const std::string& value)
{
    // Text equal to the stored one returns without running the hook. The second test catches input
    // that differs but is rewritten to what is stored already, so setting the same raw text twice
    // does not rasterise twice.
    if (value == m_text) return;
    std::string stored = Hook() ? Hook()(*this, value) : value;
    if (stored == m_text) return;
    m_text = std::move(stored);
    m_dirty = true;
    MarkChanged();
}

void UILabel::SetFont(Font* font)
{
    if (font == m_font) return;
    // Only the pointer is kept; the label does not own the font, which must stay alive while it is
    // set here.
    m_font = font;
    m_dirty = true;
    MarkChanged();
}

void UILabel::SetBold(bool bold)
{
    if (bold == m_bold) return;
    m_bold = bold;
    m_dirty = true;
}

std::string UILabel::FontName() const
{
    Font* f = m_font ? m_font : FontLibrary::Instance().Default(m_bold);
    return f ? f->FamilyName() : std::string();
}

void UILabel::SetFontSize(int size)
{
    // At least 1, because Refresh divides by the font size.
    size = std::max(1, size);
    if (size == m_fontSize) return;
    m_fontSize = size;
    m_dirty = true;
}

void UILabel::SetEffect(Effect effect)
{
    if (effect == m_effect) return;
    m_effect = effect;
    m_dirty = true;
}

void UILabel::SetEffectColor(const Color& color)
{
    if (color == m_effectColor) return;
    m_effectColor = color;
    m_dirty = true;
}

void UILabel::SetEffectDistance(float distance)
{
    distance = std::max(0.0f, distance);
    if (distance == m_effectDistance) return;
    m_effectDistance = distance;
    m_dirty = true;
}

void UILabel::SetOverflow(Overflow overflow)
{
    if (overflow == m_overflow) return;
    m_overflow = overflow;
    m_dirty = true;
    // OnLateFrame may have put the label to sleep; it has to wake for the new mode to be acted on.
    SetLateFrameIdle(false);
}

void UILabel::SetResizeCollider(bool on)
{
    m_resizeCollider = on;
    SetLateFrameIdle(false);
}

void UILabel::SetAlignment(TextAlign align)
{
    if (align == m_align) return;
    m_align = align;
    m_dirty = true;
}

void UILabel::SetSpacingY(float spacing)
{
    if (spacing == m_spacingY) return;
    m_spacingY = spacing;
    m_dirty = true;
}

void UILabel::SetMarkup(bool on)
{
    if (on == m_markup) return;
    m_markup = on;
    m_dirty = true;
}

float UILabel::CurrentScale() const
{
    // The search up the tree is repeated only when the tree stamp changes. A missing root is
    // remembered too, and gives a scale of 1.
    if (m_rootTree != GetObject().TreeStamp()) {
        m_root = UIRoot::Find(GetObject());
        m_rootTree = GetObject().TreeStamp();
    }
    return m_root ? m_root->PixelsPerUnit() : 1.0f;
}

// Brings layout, pixels and, where asked, widget and collider size up to date. Returns at once
// unless a setter or resize raised m_dirty, or the scale or colour differs from the last build.
void UILabel::Refresh()
{
    float scale = CurrentScale();
    Color rgb = GetColor();
    // Alpha is left out of the print and applied by Fill as a tint, so fading a label does not
    // rasterise it again.
    rgb.a = 1.0f;
    if (!m_dirty && scale == m_scale && rgb == m_builtColor) return;
    m_dirty = false;
    m_scale = scale;
    m_builtColor = rgb;

    TextLayoutSettings s;
    s.font = m_font ? m_font : FontLibrary::Instance().Default(m_bold);
    s.color = ToSdl(rgb);
    // Rounded to whole pixels but never below 1 while the effect is on: distance 2 at scale 1.5
    // gives 3, distance 0.2 gives 1.
    s.outline = m_effect == Effect::Outline ? std::max(1, static_cast<int>(std::lround(m_effectDistance * scale))) : 0;
    s.outlineColor = ToSdl(m_effectColor);
    s.align = m_align;
    s.markup = m_markup;
    s.lineSpacing = static_cast<int>(std::lround(m_spacingY * scale));
    int px = std::max(1, static_cast<int>(std::lround(m_fontSize * scale)));
    bool wrap = m_overflow != Overflow::ResizeFreely;
    // 0 stands for no wrapping, so a very narrow wrapping label is held at 1 to stay distinct from
    // it.
    s.maxWidth = wrap ? std::max(1, static_cast<int>(std::lround(Width() * scale))) : 0;
    s.pixelSize = px;
    m_layout = TextLayout::Build(m_text, s);

    if (wrap) {
        // A word longer than the width cannot be broken: every wrapping label shrinks its text
        // until its widest line fits, and a shrinking one until the height fits too, so no text
        // is drawn outside its box. Each pass lowers the size, so the loop ends.
        const bool fitHeight = m_overflow == Overflow::ShrinkContent;
        const float limitH = Height() * scale;
        // The outline may reach past the box on both sides without shrinking the text: 100 units
        // at scale 1.5 with a 3 pixel outline allow 156.
        const float limitW = Width() * scale + 2.0f * s.outline;
        auto fits = [&] {
            const float h = static_cast<float>(m_layout.Height()), w = static_cast<float>(m_layout.Width());
            // Half a pixel of tolerance, since the layout is in whole pixels and the limits are
            // not.
            return (!fitHeight || h <= limitH + 0.5f) && w <= limitW + 0.5f;
        };
        int tooBig = 0; // the smallest size seen that did not fit
        // Stops at 1 pixel even if the text still does not fit.
        while (px > 1 && !fits()) {
            tooBig = px;
            const float h = static_cast<float>(m_layout.Height()), w = static_cast<float>(m_layout.Width());
            // Shrinks by the worse of the two ratios, and by at least 3 percent. At size 40, text
            // twice too high goes to 20; at size 20 a ratio of 0.99 is cut to 0.97 and gives 19.
            float f = std::min(fitHeight && h > 0 ? limitH / h : 1.0f, w > 0 ? limitW / w : 1.0f);
            int next = std::max(1, static_cast<int>(std::floor(px * std::min(f, 0.97f))));
            if (next >= px) next = px - 1;
            px = next;
            s.pixelSize = px;
            m_layout = TextLayout::Build(m_text, s);
        }
        // The step above is sized for the text as it was wrapped; smaller, it may wrap into
        // fewer lines (two lines become one), so sizes between are tried, largest that fits kept.
        if (tooBig > px + 1 && fits()) {
            int fitting = px;
            // Halves the gap while fitting is a size that fits and tooBig one that does not.
            // Between 20 and 40, if 33 is the largest that fits, it tries 30, 35, 32, 33 and 34.
            while (tooBig - fitting > 1) {
                const int mid = (fitting + tooBig) / 2;
                s.pixelSize = mid;
                m_layout = TextLayout::Build(m_text, s);
                (fits() ? fitting : tooBig) = mid;
            }
            px = fitting;
            // The last size tried may be one that failed, 34 in that example, so the layout is
            // built again at the size kept.
            if (s.pixelSize != px) {
                s.pixelSize = px;
                m_layout = TextLayout::Build(m_text, s);
            }
        }
    }
    m_pixelRatio = static_cast<float>(px) / static_cast<float>(m_fontSize);
    m_image = m_layout.Render();
    // Outlives m_image, which is dropped after upload; it tells an empty print from one that can
    // be made again.
    m_hasImage = m_image != nullptr;
    DropStaleTexture();
    m_texture.reset();
    ++m_renders;

    // Back from pixels to units: 300 pixels at scale 1.5 are 200 units.
    Vec2 printed{m_layout.Width() / scale, m_layout.Height() / scale};
    if (m_overflow == Overflow::ResizeFreely) {
        SetSize(printed.x, printed.y);
    } else if (m_overflow == Overflow::ResizeHeight) {
        SetSize(Width(), printed.y);
    }
    // Resizing marks the text for layout again; the layout above already fits the new size.
    m_dirty = false;
    if (m_resizeCollider) {
        if (BoxCollider* box = GetObject().GetComponent<BoxCollider>()) {
            // Read after the resize above, so the collider gets the new box. Its depth and z
            // centre are kept.
            Rect r = LocalRect();
            box->SetSize({r.w, r.h, box->Size().z});
            box->SetCenter({r.x + r.w * 0.5f, r.y + r.h * 0.5f, box->Center().z});
        }
    }
    MarkChanged();
}

const TextLayout& UILabel::Layout()
{
    Refresh();
    return m_layout;
}

Vec2 UILabel::PrintedSize()
{
    Refresh();
    return {m_layout.Width() / m_scale, m_layout.Height() / m_scale};
}

// Places the text block in the widget's local space, y upwards. It uses m_layout and m_scale as
// they are, so callers need a Refresh first.
Rect UILabel::TextRect() const
{
    Rect r = LocalRect();
    float w = m_layout.Width() / m_scale, h = m_layout.Height() / m_scale;
    float x = r.x;
    if (m_align == TextAlign::Center) x = r.x + (r.w - w) * 0.5f;
    if (m_align == TextAlign::Right) x = r.x + r.w - w;
    // The pivot shares out the spare height: 40 high text in a 100 high box with pivot 0.5 starts
    // 30 above the lower edge.
    float y = r.y + (r.h - h) * Pivot().y;
    if (m_overflow == Overflow::ClampContent && h > r.h) y = r.y + r.h - h;  // keep the first lines
    return {x, y, w, h};
}

std::string UILabel::UrlAtPosition(const Vec3& world)
{
    Refresh();
    Vec3 local = GetTransform().InverseTransformPoint(world);
    Rect t = TextRect();
    // Layout pixels count from the top left with y downwards, hence the subtraction from the top
    // edge: 5 units below it at scale 2 is row 10.
    int px = static_cast<int>(std::floor((local.x - t.x) * m_scale));
    int py = static_cast<int>(std::floor((t.y + t.h - local.y) * m_scale));
    return m_layout.LinkAt(px, py);
}

const Texture* UILabel::MainTexture() const
{
    DropStaleTexture();
    if (!m_texture && m_hasImage) {
        if (Renderer* renderer = Renderer::Main()) {
            // The pixels may have gone into an earlier texture or been released; the kept layout
            // can print them again without a Refresh.
            if (!m_image) m_image = m_layout.Render();
            if (m_image) m_texture = Texture::FromSurface(renderer->Handle(), m_image.get());
            m_textureRenderer = renderer;
            // The pixels live in the texture now; keeping them twice only costs memory.
            if (m_texture) m_image.reset();
        }
    }
    m_drawnSinceRelease = true;
    return m_texture.get();
}

void UILabel::Fill(UIMesh& mesh)
{
    if (!m_hasImage) return;
    Rect t = TextRect();
    Rect r = LocalRect();
    float y0 = t.y, v0 = 1.0f;
    if (m_overflow == Overflow::ClampContent && t.y < r.y && t.h > 0) {
        // Cuts the quad at the box's lower edge, and the texture with it. Text 140 high in a box
        // of 100 hangs 40 below, so v0 is 100 / 140, about 0.71, and the top 100 units are drawn
        // unstretched.
        v0 = (t.y + t.h - r.y) / t.h;
        y0 = r.y;
    }
    Color tint{1, 1, 1, FinalAlpha()};
    mesh.AddQuad({t.x, y0}, {t.x + t.w, t.y + t.h}, {0, v0}, {1, 0}, tint);
}

void UILabel::Collect(DrawList& list)
{
    // Has to precede the base class call, so that what is collected matches the current text.
    Refresh();
    UIWidget::Collect(list);
}

void UILabel::OnLateFrame()
{
    // Anchors come first: if they resize the widget, OnResize raises m_dirty and the Refresh below
    // sees it. Anchored labels never go idle here, as this call must keep running.
    UpdateAnchors();
    // A box that follows its text is laid out now, for what is placed by it; other labels
    // rasterise when they are drawn or asked, so frames that draw nothing print no text.
    const bool boxFollowsText =
        m_overflow == Overflow::ResizeFreely || m_overflow == Overflow::ResizeHeight || m_resizeCollider;
    if (boxFollowsText) Refresh();
    else if (!IsAnchored()) SetLateFrameIdle(true);
}

void UILabel::Load(const TemplateFields& fields)
{
    // Writes members directly and raises m_dirty once at the end. Bold is read before the family,
    // which is looked up with it, and "font" after "fontFamily", so it wins when both are given.
    UIWidget::Load(fields);
    m_fontSize = std::max(1, fields.Int("fontSize", m_fontSize));
    m_bold = fields.Bool("bold", m_bold);
    if (fields.Has("fontFamily")) m_font = FontLibrary::Instance().Family(fields.String("fontFamily"), m_bold);
    if (fields.Has("font")) m_font = FontLibrary::Instance().Resource(fields.String("font"));
    // Unlike most fields, a missing effect, overflow or alignment falls back to a fixed default,
    // not to the current value.
    std::string effect = fields.String("effect", "none");
    m_effect = effect == "outline" ? Effect::Outline : Effect::None;
    m_effectColor = fields.GetColor("effectColor", m_effectColor);
    m_effectDistance = std::max(0.0f, fields.Float("effectDistance", m_effectDistance));
    std::string overflow = fields.String("overflow", "resizeFreely");
    m_overflow = overflow == "resizeHeight"    ? Overflow::ResizeHeight
                 : overflow == "shrinkContent" ? Overflow::ShrinkContent
                 : overflow == "clampContent"  ? Overflow::ClampContent
                                               : Overflow::ResizeFreely;
    std::string align = fields.String("alignment", "center");
    m_align = align == "left" ? TextAlign::Left : align == "right" ? TextAlign::Right : TextAlign::Center;
    m_spacingY = fields.Float("spacingY", m_spacingY);
    m_markup = fields.Bool("markup", m_markup);
    m_resizeCollider = fields.Bool("resizeCollider", m_resizeCollider);
    // Template texts go through the hook like any other.
    if (fields.Has("text")) SetText(fields.String("text"));
    // Needed even after SetText, which returns early when the text is unchanged.
    m_dirty = true;
}

}  // namespace engine
