/*
 * Lays out a string as one quad per visible glyph, with the glyph images rasterised by SDL_ttf and
 * packed into a single page. Setters do no layout themselves; they mark the mesh dirty when glyphs
 * must be redone, and Build runs late in the frame or in Collect. Collect turns the page into a
 * texture on the main renderer, lets the page go, and sends the vertices, with any edits made
 * since Build, to the draw list. The texture is tied to the renderer it was made on, so
 * DropStaleTexture has to run before it is used or released.
 */
#include "engine/render/TextMesh.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Unicode.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

TextMesh::TextMesh() = default;
TextMesh::~TextMesh() { DropStaleTexture(); }

void TextMesh::DropStaleTexture()
{
    // A renderer takes its textures with it when it goes; ours must not be freed twice.
    if (m_texture && Renderer::Main() != m_textureRenderer) {
        m_texture->Forget();
        m_texture.reset();
    }
}

namespace {

// Alpha is fixed at 255 because the text's own alpha is applied as a tint in Collect.
SDL_Color ToSdl(const Color& c)
{
    auto byte = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255.0f)); };
    return SDL_Color{byte(c.r), byte(c.g), byte(c.b), 255};
}

// Takes over the surface: it comes back as it is when already ARGB8888, otherwise a converted one
// is returned and the original is released. The fixed format lets Over read each pixel as one
// 32-bit value.
SurfacePtr Argb(SDL_Surface* s)
{
    if (!s) return nullptr;
    SurfacePtr owned(s);
    if (s->format->format == SDL_PIXELFORMAT_ARGB8888) return owned;
    return SurfacePtr(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0));
}

// Straight-alpha "over" of src onto dst at (dx, dy).
void Over(SDL_Surface* dst, const SDL_Surface* src, int dx, int dy)
{
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        auto* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        auto* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 s = sp[x], d = dp[tx];
            // The destination counts only where the source lets it through: a half-opaque source
            // over an opaque pixel gives sa 0.5, da 0.5 and oa 1, so the two colours are averaged.
            float sa = (s >> 24) / 255.0f, da = (d >> 24) / 255.0f * (1.0f - sa);
            float oa = sa + da;
            // Both pixels are fully clear, and mix would divide by zero.
            if (oa <= 0) continue;
            auto mix = [&](int shift) {
                float v = (((s >> shift) & 0xFF) * sa + ((d >> shift) & 0xFF) * da) / oa;
                return static_cast<Uint32>(std::lround(v)) << shift;
            };
            dp[tx] = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

struct Glyph {
    SurfacePtr image;
    int atlasX = 0, atlasY = 0;
};

}  // namespace

// Defers the work, so several changes in one frame cost a single Build, while each still raises
// the version.
void TextMesh::Changed()
{
    m_dirty = true;
    ++m_version;
}

void TextMesh::SetText(const std::string& text)
{
    if (text == m_text) return;
    m_text = text;
    Changed();
}

void TextMesh::SetFont(Font* font)
{
    if (font == m_font) return;
    m_font = font;
    Changed();
}

void TextMesh::SetCharacterSize(float size)
{
    // The negated test also turns away NaN, which a plain size <= 0 would let through.
    if (size == m_size || !(size > 0)) return;
    m_size = size;
    Changed();
}

void TextMesh::SetColor(const Color& color)
{
    if (color == m_color) return;
    // Alpha alone is applied when drawing; other changes redraw the glyphs.
    bool rgb = color.r != m_color.r || color.g != m_color.g || color.b != m_color.b;
    m_color = color;
    if (rgb) Changed();
}

void TextMesh::SetOutline(float share, const Color& color)
{
    share = std::max(0.0f, share);
    if (share == m_outline && color == m_outlineColor) return;
    m_outline = share;
    m_outlineColor = color;
    Changed();
}

void TextMesh::SetAlignment(Align align)
{
    if (align == m_align) return;
    m_align = align;
    Changed();
}

void TextMesh::SetResolution(int pixels)
{
    pixels = std::clamp(pixels, 8, 256);
    if (pixels == m_resolution) return;
    m_resolution = pixels;
    Changed();
}

void TextMesh::ForceMeshUpdate() { Build(); }

// Works in two passes: the first rasterises glyphs and records pixel quads relative to each line's
// start and baseline, the second aligns them and scales them to world units. m_characters, lineOf
// and quads get one entry per code point in step, since the second pass reads all three by the
// same index.
void TextMesh::Build()
{
    // Cleared before the early returns, so text without a usable face stays empty until the next
    // change and is not retried every frame.
    m_dirty = false;
    m_characters.clear();
    m_vertices.clear();
    m_uvs.clear();
    m_bounds = {};
    // Has to come before the reset, which would otherwise destroy a texture that went with its
    // renderer.
    DropStaleTexture();
    m_texture.reset();

    FontLibrary& library = FontLibrary::Instance();
    Font* primary = m_font ? m_font : library.Default(true);
    if (!primary) return;
    const int px = m_resolution;
    // In raster pixels: a share of 0.1 at resolution 64 gives 6.4, rounded to 6.
    const int outline = static_cast<int>(std::lround(m_outline * px));
    TTF_Font* base = primary->At(px);
    if (!base) return;
    // World units per raster pixel: size 0.4 at resolution 64 gives 0.00625. Resolution therefore
    // changes sharpness, not the em size.
    const float unit = m_size / static_cast<float>(px);
    const float lineHeight = static_cast<float>(TTF_FontHeight(base));
    const float ascent = static_cast<float>(TTF_FontAscent(base));
    const float descent = static_cast<float>(TTF_FontDescent(base));

    std::u32string text = Unicode::Decode(m_text);
    TextScript han = FontLibrary::HanContext(text);
    std::vector<Glyph> glyphs;
    std::vector<float> lineWidths(1, 0.0f);
    std::vector<int> lineOf;
    float pen = 0;
    int line = 0;
    char32_t prev = 0;
    Font* prevFace = nullptr;
    // Quads in pixels relative to each line's start and baseline; placed after the line widths are known.
    struct PixelQuad {
        float x0, y0, x1, y1;
        int glyph;
    };
    std::vector<PixelQuad> quads;
    for (char32_t c : text) {
        Character ch;
        ch.code = c;
        if (c == '\n') {
            lineWidths.back() = pen;
            lineWidths.push_back(0);
            ++line;
            pen = 0;
            prev = 0;
            m_characters.push_back(ch);
            // The line was already advanced, and the break belongs to the line it ends.
            lineOf.push_back(line - 1);
            quads.push_back({0, 0, 0, 0, -1});
            continue;
        }
        Font* face = library.Pick(c, primary, han);
        TTF_Font* f = face ? face->At(px) : nullptr;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // A character without a glyph keeps an empty entry and does not move the pen.
        if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) {
            m_characters.push_back(ch);
            lineOf.push_back(line);
            quads.push_back({pen, 0, pen, 0, -1});
            continue;
        }
        // Kerning pairs exist only within one face, so none is applied where the face changes. A
        // line break clears prev, so none carries over to a new line either.
        if (prev && face == prevFace) pen += static_cast<float>(TTF_GetFontKerningSizeGlyphs32(f, prev, c));
        prev = c;
        prevFace = face;
        bool blank = Unicode::IsSpace(c) || maxx <= minx;
        if (blank) {
            m_characters.push_back(ch);
            lineOf.push_back(line);
            quads.push_back({pen, 0, pen, 0, -1});
            pen += static_cast<float>(advance);
            continue;
        }
        SurfacePtr fill = Argb(TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(c), ToSdl(m_color)));
        if (!fill) {
            m_characters.push_back(ch);
            lineOf.push_back(line);
            quads.push_back({pen, 0, pen, 0, -1});
            pen += static_cast<float>(advance);
            continue;
        }
        SurfacePtr image;
        if (outline > 0) {
            // The rim is the same glyph drawn thicker in the outline colour; the fill is then laid
            // centred on top. If the rim cannot be made, the plain fill is used.
            TTF_Font* thick = face->At(px, outline);
            SurfacePtr rim = thick ? Argb(TTF_RenderGlyph32_Blended(thick, static_cast<Uint32>(c), ToSdl(m_outlineColor)))
                                   : nullptr;
            if (rim) {
                Over(rim.get(), fill.get(), (rim->w - fill->w) / 2, (rim->h - fill->h) / 2);
                image = std::move(rim);
            }
        }
        int padX = 0, padY = 0;
        if (image) {
            // The rim's extra width on each side: a 42-pixel rim around a 30-pixel fill gives 6.
            // The quad is shifted by it so the fill stays where it would be without an outline.
            padX = (image->w - fill->w) / 2;
            padY = (image->h - fill->h) / 2;
        } else {
            image = std::move(fill);
            fill.reset();
        }
        // The glyph image starts left of the pen when the glyph overhangs to the left.
        float left = pen - static_cast<float>(std::max(0, -minx) + padX);
        // The image's top row lies at its own face's ascent above the baseline, plus the rim.
        // Quads have y growing upward, so the height is subtracted for the bottom edge.
        float top = static_cast<float>(TTF_FontAscent(f) + padY);
        quads.push_back({left, top - static_cast<float>(image->h), left + static_cast<float>(image->w), top,
                         static_cast<int>(glyphs.size())});
        // Follows the quad, which took the old glyph count as this image's index.
        glyphs.push_back({std::move(image)});
        ch.visible = true;
        m_characters.push_back(ch);
        lineOf.push_back(line);
        pen += static_cast<float>(advance);
    }
    lineWidths.back() = pen;

    // Pack the glyph images in rows.
    const int pageWidth = 1024;
    int x = 1, y = 1, rowH = 0, pageH = 0;
    for (Glyph& g : glyphs) {
        // One clear pixel is left around each image so that filtering does not pick up a
        // neighbour. A 50-pixel image at x 980 would need 1031 of the 1024 columns, so it starts a
        // new row at x 1.
        if (x + g.image->w + 1 > pageWidth) {
            x = 1;
            y += rowH + 1;
            rowH = 0;
        }
        g.atlasX = x;
        g.atlasY = y;
        x += g.image->w + 1;
        rowH = std::max(rowH, g.image->h);
        pageH = y + rowH + 1;
    }
    m_page.reset();
    SurfacePtr& page = m_page;
    if (!glyphs.empty()) {
        page.reset(SDL_CreateRGBSurfaceWithFormat(0, pageWidth, pageH, 32, SDL_PIXELFORMAT_ARGB8888));
        if (page) {
            SDL_FillRect(page.get(), nullptr, 0);
            for (Glyph& g : glyphs) {
                // Copies pixels with their alpha unchanged; blending onto the clear page would
                // alter them.
                SDL_SetSurfaceBlendMode(g.image.get(), SDL_BLENDMODE_NONE);
                SDL_Rect at{g.atlasX, g.atlasY, g.image->w, g.image->h};
                SDL_BlitSurface(g.image.get(), nullptr, page.get(), &at);
            }
        }
    }

    // Lines stack downwards; the block is centred on the object vertically.
    int lines = static_cast<int>(lineWidths.size());
    // With ascent 50, descent -14, line height 64 and two lines, the block runs from 50 to -78.
    // The shift is then 14, which moves it to 64 and -64.
    float blockTop = ascent, blockBottom = descent - lineHeight * static_cast<float>(lines - 1);
    float shiftY = -(blockTop + blockBottom) * 0.5f;
    // Starts inside out, so the first visible character sets every edge. With none visible x1
    // stays below x0 and the bounds stay empty.
    float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
    for (std::size_t i = 0; i < m_characters.size(); ++i) {
        Character& ch = m_characters[i];
        const PixelQuad& q = quads[i];
        int ln = lineOf[i];
        float width = lineWidths[ln];
        // Each line is shifted by its own width: x 0 is its start, its end or its middle.
        float shiftX = m_align == Align::Left ? 0.0f : m_align == Align::Right ? -width : -width * 0.5f;
        float baseline = shiftY - lineHeight * static_cast<float>(ln);
        ch.baseline = baseline * unit;
        ch.bottomLeft = {(q.x0 + shiftX) * unit, (q.y0 + baseline) * unit};
        ch.topRight = {(q.x1 + shiftX) * unit, (q.y1 + baseline) * unit};
        if (!ch.visible) continue;
        const Glyph& g = glyphs[q.glyph];
        ch.firstVertex = static_cast<int>(m_vertices.size());
        m_vertices.push_back({ch.bottomLeft.x, ch.bottomLeft.y, 0});
        m_vertices.push_back({ch.bottomLeft.x, ch.topRight.y, 0});
        m_vertices.push_back({ch.topRight.x, ch.topRight.y, 0});
        m_vertices.push_back({ch.topRight.x, ch.bottomLeft.y, 0});
        float u0 = static_cast<float>(g.atlasX) / pageWidth, u1 = static_cast<float>(g.atlasX + g.image->w) / pageWidth;
        float v0 = static_cast<float>(g.atlasY) / pageH, v1 = static_cast<float>(g.atlasY + g.image->h) / pageH;
        // Page rows grow downward, so the lower vertices take v1. The order matches the four
        // vertices pushed above.
        m_uvs.insert(m_uvs.end(), {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}});
        x0 = std::min(x0, ch.bottomLeft.x);
        x1 = std::max(x1, ch.topRight.x);
        y0 = std::min(y0, ch.bottomLeft.y);
        y1 = std::max(y1, ch.topRight.y);
    }
    if (x1 >= x0) m_bounds = {x0, y0, x1 - x0, y1 - y0};
}

// Refreshes the flat layout ahead of drawing, so that code bending the vertices works on the
// current text.
void TextMesh::OnLateFrame()
{
    if (m_dirty) Build();
}

void TextMesh::Collect(DrawList& list)
{
    if (m_dirty) Build();
    DropStaleTexture();
    // The glyph page is let go once it is a texture; a new renderer needs it built again.
    if (!m_texture && !m_page && !m_vertices.empty()) Build();
    if (!m_texture && m_page) {
        if (Renderer* renderer = Renderer::Main()) {
            m_texture = Texture::FromSurface(renderer->Handle(), m_page.get());
            m_textureRenderer = renderer;
            // If the upload fails the page is kept, and the next Collect tries again without a new
            // Build.
            if (m_texture) m_page.reset();
        }
    }
    if (!m_texture || m_vertices.empty() || m_color.a <= 0) return;
    Mat4 world = GetTransform().WorldMatrix();
    m_screen.clear();
    m_indices.clear();
    // The glyph colours are already in the page, so the tint is white and carries only alpha.
    // Fading therefore needs no rebuild.
    Color tint{1, 1, 1, m_color.a};
    for (std::size_t i = 0; i < m_vertices.size(); ++i)
        m_screen.push_back({list.ToScreen(world.MultiplyPoint(m_vertices[i])), tint, m_uvs[i]});
    // Splits each quad into two triangles that share the lower-left to upper-right diagonal: 0, 1,
    // 2 and 0, 2, 3.
    for (int q = 0; q + 3 < static_cast<int>(m_vertices.size()); q += 4)
        m_indices.insert(m_indices.end(), {q, q + 1, q + 2, q, q + 2, q + 3});
    list.AddMesh(GetSortKey(), m_texture.get(), m_screen, m_indices);
}

void TextMesh::Load(const TemplateFields& fields)
{
    // Sets the fields directly, with limits like those of the setters, so that loading counts as
    // one change at the end.
    m_text = fields.String("text", m_text);
    m_size = std::max(0.001f, fields.Float("characterSize", m_size));
    m_color = fields.GetColor("color", m_color);
    m_outline = std::max(0.0f, fields.Float("outline", m_outline));
    m_outlineColor = fields.GetColor("outlineColor", m_outlineColor);
    // Unlike the other fields this one does not keep its current value: a missing or unknown word
    // gives centre.
    std::string align = fields.String("alignment", "center");
    m_align = align == "left" ? Align::Left : align == "right" ? Align::Right : Align::Center;
    m_resolution = std::clamp(fields.Int("resolution", m_resolution), 8, 256);
    if (fields.Has("fontFamily")) m_font = FontLibrary::Instance().Family(fields.String("fontFamily"), true);
    if (fields.Has("sortingOrder")) SetSortingOrder(fields.Int("sortingOrder", 0));
    Changed();
}

}  // namespace engine
