/*
 * Turns marked-up text into positioned runs and draws them into one image. Build lets Builder
 * split the text into characters, give each a script, face and direction level, and break them
 * into lines, then places the runs with alignment and outline padding. Measuring and drawing set
 * the same direction and script on the face, so the widths used for placement match the shaped
 * text. Render and LinkAt only read the finished layout and share its pixel coordinates. Lines
 * keep their text in reading order, while their runs are stored left to right as displayed.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Unicode.h"

#include <fribidi.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// One character with everything that decides which run it joins. The span indexes the parsed
// markup spans, and an odd level means right to left.
struct Glyph {
    char32_t c;
    int span;
    Font* font;
    TextScript script;
    FriBidiLevel level;
};

int Measure(Font* font, int size, const std::string& text, bool rtl, TextScript script)
{
    if (!font || text.empty()) return 0;
    TTF_Font* f = font->At(size);
    if (!f) return 0;
    // Font instances are shared, so the direction and script left by an earlier call must be
    // replaced before each measurement. Shape does the same before drawing.
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, Unicode::ScriptTag(script));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

SurfacePtr Shape(TTF_Font* f, const std::string& text, bool rtl, TextScript script, SDL_Color color)
{
    TTF_SetFontDirection(f, rtl ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    TTF_SetFontScriptName(f, Unicode::ScriptTag(script));
    SurfacePtr s(TTF_RenderUTF8_Blended(f, text.c_str(), color));
    // Composite reads pixels as 32-bit values with alpha in the top byte, so other formats are
    // converted first.
    if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888)
        s.reset(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    return s;
}

// Straight-alpha "over": edges of coloured text keep their colour instead of darkening.
void Composite(SDL_Surface* dst, const SDL_Surface* src, int dx, int dy)
{
    for (int y = 0; y < src->h; ++y) {
        int ty = y + dy;
        if (ty < 0 || ty >= dst->h) continue;
        const Uint32* sp = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + y * src->pitch);
        Uint32* dp = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + ty * dst->pitch);
        for (int x = 0; x < src->w; ++x) {
            int tx = x + dx;
            if (tx < 0 || tx >= dst->w) continue;
            Uint32 s = sp[x];
            Uint32 sa = s >> 24;
            if (sa == 0) continue;
            Uint32 d = dp[tx];
            Uint32 da = d >> 24;
            // An opaque source or an empty destination needs no blending. Taking these cases out
            // also keeps the divisor oa above zero.
            if (sa == 255 || da == 0) {
                dp[tx] = s;
                continue;
            }
            float fa = sa / 255.0f;
            float fd = da / 255.0f * (1.0f - fa);
            // Alpha 128 over alpha 128 gives fa 0.502, fd 0.25 and oa 0.752, stored as 192. A
            // channel of 255 over 0 then becomes 170, because dividing by oa leaves the colour
            // unmultiplied.
            float oa = fa + fd;
            auto mix = [&](int shift) {
                float sc = static_cast<float>((s >> shift) & 0xFF);
                float dc = static_cast<float>((d >> shift) & 0xFF);
                return static_cast<Uint32>(std::lround((sc * fa + dc * fd) / oa)) << shift;
            };
            dp[tx] = (static_cast<Uint32>(std::lround(oa * 255.0f)) << 24) | mix(16) | mix(8) | mix(0);
        }
    }
}

void FillRect(SDL_Surface* dst, int x, int y, int w, int h, SDL_Color c)
{
    SDL_Rect r{x, y, w, h};
    // SDL_FillRect overwrites pixels, alpha included. Filling a separate bar and compositing it
    // lets a translucent colour blend with what is already drawn, and clips it at the image edges.
    SurfacePtr bar(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!bar) return;
    SDL_FillRect(bar.get(), nullptr, SDL_MapRGBA(bar->format, c.r, c.g, c.b, c.a));
    Composite(dst, bar.get(), r.x, r.y);
}

// Holds the character list that all the steps share. Prepare must run before BreakLines, since
// line breaking needs the face, script and level of each character to measure it.
class Builder {
public:
    Builder(const TextLayoutSettings& settings) : m_settings(settings)
    {
        // The settings are this object's own copy. The default filled in here is the preferred
        // face for Pick and also gives empty lines their height.
        if (!m_settings.font) m_settings.font = FontLibrary::Instance().Default();
        m_settings.pixelSize = std::max(1, m_settings.pixelSize);
    }

    void Prepare(const std::string& text)
    {
        m_spans = TextMarkup::Parse(text, m_settings.markup);
        std::u32string all;
        for (int i = 0; i < static_cast<int>(m_spans.size()); ++i) {
            for (char32_t c : m_spans[i].text) {
                // Carriage returns vanish and tabs become single spaces, while line feeds stay in
                // the list to separate paragraphs.
                if (c == '\r') continue;
                if (c == '\t') c = ' ';
                m_glyphs.push_back(Glyph{c, i, nullptr, TextScript::Common, 0});
                all.push_back(c);
            }
        }
        // Decided from the whole text, so Han characters in a line without kana still match a
        // Japanese line elsewhere in the same label.
        TextScript han = FontLibrary::HanContext(all);
        AssignScripts();
        AssignFonts(han);
        AssignLevels();
    }

    std::vector<TextLayout::Line> BreakLines()
    {
        std::vector<TextLayout::Line> lines;
        size_t start = 0;
        // Running one step past the end closes the last paragraph. Text ending in a line feed
        // therefore gets a final empty line.
        for (size_t i = 0; i <= m_glyphs.size(); ++i) {
            if (i == m_glyphs.size() || m_glyphs[i].c == '\n') {
                BreakParagraph(start, i, lines);
                start = i + 1;
            }
        }
        return lines;
    }

private:
    void AssignScripts()
    {
        // Neutral characters take the script before them; leading ones the first one after.
        TextScript current = TextScript::Common;
        for (Glyph& g : m_glyphs) {
            TextScript s = Unicode::ScriptOf(g.c);
            if (s == TextScript::Common || s == TextScript::Inherited || g.c == '\n') {
                g.script = current;
            } else {
                g.script = s;
                current = s;
            }
        }
        // Only characters ahead of the first real script are still Common here. Walking backwards
        // gives an opening bracket before a Hebrew word the Hebrew script; text made only of
        // neutral characters becomes Latin.
        TextScript next = TextScript::Latin;
        for (auto it = m_glyphs.rbegin(); it != m_glyphs.rend(); ++it) {
            TextScript s = Unicode::ScriptOf(it->c);
            if (s != TextScript::Common && s != TextScript::Inherited) next = s;
            if (it->script == TextScript::Common) it->script = next;
        }
    }

    // Works in two passes, like the scripts: forwards, neutral characters keep the preceding face
    // if it has their glyph, then backwards, the leading ones take the face that follows. A
    // neutral glyph missing from the neighbouring face goes through Pick.
    void AssignFonts(TextScript han)
    {
        FontLibrary& library = FontLibrary::Instance();
        Font* previous = nullptr;
        for (Glyph& g : m_glyphs) {
            TextScript own = Unicode::ScriptOf(g.c);
            bool neutral = own == TextScript::Common || own == TextScript::Inherited;
            if (g.c == Unicode::WordBreak && previous) {
                // Never drawn: it stays in its neighbours' run.
                g.font = previous;
            } else if (neutral && previous && previous->HasGlyph(g.c)) {
                // Marks and punctuation stay with the face of their neighbours so runs shape whole.
                g.font = previous;
            } else if (neutral && !previous) {
                g.font = nullptr;  // resolved from the next character below
            } else {
                g.font = library.Pick(g.c, m_settings.font, han);
            }
            if (g.font) previous = g.font;
        }
        Font* next = nullptr;
        for (auto it = m_glyphs.rbegin(); it != m_glyphs.rend(); ++it) {
            if (it->font) {
                next = it->font;
            } else {
                const bool follows = next && (it->c == Unicode::WordBreak || next->HasGlyph(it->c));
                // After this pass each character has a face, because Build stops early without a
                // label font and Pick falls back to that font. MakeLine depends on it when it asks
                // runs for their ascent.
                it->font = follows ? next : library.Pick(it->c, m_settings.font, han);
            }
        }
    }

    void AssignLevels()
    {
        bool anyRtl = std::any_of(m_glyphs.begin(), m_glyphs.end(),
                                  [](const Glyph& g) { return Unicode::IsRightToLeft(Unicode::ScriptOf(g.c)); });
        // Purely left-to-right text keeps the level 0 set in Prepare and skips the bidirectional
        // analysis.
        if (!anyRtl) return;
        size_t start = 0;
        for (size_t i = 0; i <= m_glyphs.size(); ++i) {
            // Each paragraph is analysed alone, so its direction does not depend on the ones
            // around it.
            if (i < m_glyphs.size() && m_glyphs[i].c != '\n') continue;
            int len = static_cast<int>(i - start);
            if (len > 0) {
                std::vector<FriBidiChar> chars(len);
                for (int k = 0; k < len; ++k) chars[k] = m_glyphs[start + k].c;
                std::vector<FriBidiCharType> types(len);
                std::vector<FriBidiBracketType> brackets(len);
                std::vector<FriBidiLevel> levels(len);
                fribidi_get_bidi_types(chars.data(), len, types.data());
                fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
                // This value lets the first strongly directional character choose the paragraph
                // direction, with left to right if there is none.
                FriBidiParType direction = FRIBIDI_PAR_ON;
                // Zero means failure, and the paragraph then keeps level 0 and is laid out left to
                // right.
                if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                                        levels.data()) != 0) {
                    for (int k = 0; k < len; ++k) m_glyphs[start + k].level = levels[k];
                }
            }
            start = i + 1;
        }
    }

    // A run is shaped in one call with one face, script and direction, and carries the colour,
    // strike and link of one span. Equal levels are required too, because Reorder moves whole
    // runs.
    bool SameRun(const Glyph& a, const Glyph& b) const
    {
        return a.font == b.font && a.span == b.span && a.level == b.level && a.script == b.script;
    }

    // Width of glyphs [a, b) shaped run by run.
    int Width(size_t a, size_t b) const
    {
        int w = 0;
        size_t i = a;
        while (i < b) {
            size_t j = i + 1;
            while (j < b && SameRun(m_glyphs[i], m_glyphs[j])) ++j;
            std::string text;
            for (size_t k = i; k < j; ++k)
                if (m_glyphs[k].c != Unicode::WordBreak) Unicode::Append(text, m_glyphs[k].c);
            w += Measure(m_glyphs[i].font, m_settings.pixelSize, text, m_glyphs[i].level & 1, m_glyphs[i].script);
            i = j;
        }
        return w;
    }

    size_t TrimEnd(size_t a, size_t b) const
    {
        while (b > a && Unicode::IsSpace(m_glyphs[b - 1].c)) --b;
        return b;
    }

    void BreakParagraph(size_t start, size_t end, std::vector<TextLayout::Line>& lines)
    {
        // Without a maximum width the paragraph is one line. An empty paragraph must still add a
        // line, or blank lines would disappear.
        if (m_settings.maxWidth <= 0 || start == end) {
            lines.push_back(MakeLine(start, end));
            return;
        }
        size_t lineStart = start;
        int lineWidth = 0;
        size_t a = start;
        const bool marked = std::any_of(m_glyphs.begin() + start, m_glyphs.begin() + end,
            [](const Glyph& g) { return g.c == Unicode::WordBreak; });
        while (a < end) {
            // Finds the smallest piece [a, b) that ends where a break is allowed; trailing spaces
            // belong to the piece before them.
            size_t b = a + 1;
            while (b < end && !Unicode::CanBreakBetween(m_glyphs[b - 1].c, m_glyphs[b].c, marked)) ++b;
            // Trailing spaces do not count towards the fit. With a maximum of 100 and 60 used, a
            // word of 38 followed by a space of 5 fits at 98; the line then stands at 103 and the
            // next word starts a new one.
            int word = Width(a, TrimEnd(a, b));
            if (lineStart < a && lineWidth + word > m_settings.maxWidth) {
                lines.push_back(MakeLine(lineStart, a));
                lineStart = a;
                lineWidth = 0;
            }
            if (lineStart == a && word > m_settings.maxWidth) {
                // A word wider than the line: cut it between clusters.
                size_t pieceStart = a;
                size_t k = a;
                while (k < b) {
                    size_t next = k + 1;
                    while (next < b && Unicode::KeepsTogether(m_glyphs[next - 1].c, m_glyphs[next].c)) ++next;
                    // A cut needs at least one cluster before it, so a single cluster wider than
                    // the line overflows instead of producing empty lines. Characters that may not
                    // start a line stay on the current piece, even past the limit.
                    if (k > pieceStart && !Unicode::IsLineStartForbidden(m_glyphs[k].c) &&
                        Width(pieceStart, TrimEnd(pieceStart, next)) > m_settings.maxWidth) {
                        lines.push_back(MakeLine(pieceStart, k));
                        pieceStart = k;
                    }
                    k = next;
                }
                // The last piece stays open as the current line, so following words can still join
                // it.
                lineStart = pieceStart;
                lineWidth = Width(pieceStart, b);
            } else {
                lineWidth += Width(a, b);
            }
            a = b;
        }
        lines.push_back(MakeLine(lineStart, end));
    }

    TextLayout::Line MakeLine(size_t a, size_t b)
    {
        TextLayout::Line line;
        // The line's text is collected before trimming, so it keeps the trailing spaces that the
        // runs below leave out.
        for (size_t k = a; k < b; ++k)
            if (m_glyphs[k].c != Unicode::WordBreak) Unicode::Append(line.text, m_glyphs[k].c);
        b = TrimEnd(a, b);
        size_t i = a;
        std::vector<FriBidiLevel> levels;
        while (i < b) {
            size_t j = i + 1;
            while (j < b && SameRun(m_glyphs[i], m_glyphs[j])) ++j;
            TextLayout::Run run;
            const Glyph& g = m_glyphs[i];
            const TextSpan& span = m_spans[g.span];
            run.font = g.font;
            run.script = g.script;
            run.rightToLeft = g.level & 1;
            for (size_t k = i; k < j; ++k)
                if (m_glyphs[k].c != Unicode::WordBreak) Unicode::Append(run.text, m_glyphs[k].c);
            run.width = Measure(run.font, m_settings.pixelSize, run.text, run.rightToLeft, run.script);
            SDL_Color c = m_settings.color;
            if (span.color) {
                c = *span.color;
                // The label's alpha scales the span's own, so fading a label fades its coloured
                // parts too. For 128 and 128 the result is 64.
                c.a = static_cast<Uint8>(span.color->a * m_settings.color.a / 255);
            }
            run.color = c;
            run.strike = span.strike;
            run.url = span.url;
            line.runs.push_back(std::move(run));
            levels.push_back(g.level);
            i = j;
        }
        // The levels list has one entry per run, in the same order, which Reorder needs. Only
        // whole runs move; the text inside each stays in reading order for the shaper.
        Reorder(line.runs, levels);

        int ascent = 0, descent = 0;
        for (const TextLayout::Run& run : line.runs) {
            ascent = std::max(ascent, run.font->Ascent(m_settings.pixelSize));
            // Descent is zero or negative, so the lowest value reaches furthest down. An ascent of
            // 20 and a descent of -5 give a height of 25.
            descent = std::min(descent, run.font->Descent(m_settings.pixelSize));
            line.width += run.width;
        }
        if (line.runs.empty()) {
            ascent = m_settings.font->Ascent(m_settings.pixelSize);
            descent = m_settings.font->Descent(m_settings.pixelSize);
        }
        line.height = ascent - descent;
        // Measured from the top of the line for now; Build adds the line's position.
        line.baseline = ascent;
        return line;
    }

    // Highest levels first: each maximal sequence at or above a level is reversed.
    static void Reorder(std::vector<TextLayout::Run>& runs, std::vector<FriBidiLevel>& levels)
    {
        if (levels.empty()) return;
        FriBidiLevel highest = *std::max_element(levels.begin(), levels.end());
        // 255 stands for no odd level, in which case the loop below does not run and the order
        // stays.
        FriBidiLevel lowestOdd = 255;
        for (FriBidiLevel l : levels)
            if (l & 1) lowestOdd = std::min(lowestOdd, l);
        // For runs A B C at levels 1 2 2, level 2 gives A C B and level 1 gives B C A. The
        // left-to-right pair keeps its order and ends up left of A.
        for (int level = highest; level >= lowestOdd && level > 0; --level) {
            size_t i = 0;
            while (i < runs.size()) {
                if (levels[i] < level) {
                    ++i;
                    continue;
                }
                size_t j = i;
                while (j < runs.size() && levels[j] >= level) ++j;
                std::reverse(runs.begin() + i, runs.begin() + j);
                // The levels are reversed along with the runs, so later passes still compare the
                // right ones.
                std::reverse(levels.begin() + i, levels.begin() + j);
                i = j;
            }
        }
    }

    TextLayoutSettings m_settings;
    std::vector<TextSpan> m_spans;
    std::vector<Glyph> m_glyphs;
};

}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextLayoutSettings& settings)
{
    TextLayout layout;
    layout.m_settings = settings;
    Builder builder(settings);
    if (!layout.m_settings.font) layout.m_settings.font = FontLibrary::Instance().Default();
    if (text.empty() || !layout.m_settings.font) return layout;
    builder.Prepare(text);
    layout.m_lines = builder.BreakLines();

    int pad = std::max(0, settings.outline);
    int widest = 0;
    for (const Line& line : layout.m_lines) widest = std::max(widest, line.width);
    int y = pad;
    for (size_t i = 0; i < layout.m_lines.size(); ++i) {
        Line& line = layout.m_lines[i];
        int x = pad;
        // Lines align within the widest one, not within maxWidth. A line of 60 under a widest of
        // 100 is moved 20 to centre it.
        if (settings.align == TextAlign::Center) x += (widest - line.width) / 2;
        if (settings.align == TextAlign::Right) x += widest - line.width;
        for (Run& run : line.runs) {
            run.x = x;
            x += run.width;
        }
        line.top = y;
        line.baseline += y;
        y += line.height;
        if (i + 1 < layout.m_lines.size()) y += settings.lineSpacing;
    }
    layout.m_width = widest + 2 * pad;
    layout.m_height = y + pad;
    // Text without visible width drops its padding as well, which makes Render return no image.
    if (widest == 0) layout.m_width = 0;
    return layout;
}

// Takes coordinates in the rendered image, padding included. Right and bottom edges are exclusive,
// so adjoining runs never both match, and the spacing between lines belongs to no link.
std::string TextLayout::LinkAt(int x, int y) const
{
    for (const Line& line : m_lines) {
        if (y < line.top || y >= line.top + line.height) continue;
        for (const Run& run : line.runs) {
            if (!run.url.empty() && x >= run.x && x < run.x + run.width) return run.url;
        }
    }
    return {};
}

SurfacePtr TextLayout::Render() const
{
    if (m_width <= 0 || m_height <= 0) return nullptr;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, m_width, m_height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return nullptr;
    SDL_FillRect(image.get(), nullptr, 0);
    int size = std::max(1, m_settings.pixelSize);
    int outline = std::max(0, m_settings.outline);

    // The whole outline goes under the whole fill, so a neighbour's outline never covers a letter.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const Line& line : m_lines) {
            for (const Run& run : line.runs) {
                if (!run.font) continue;
                TTF_Font* plain = run.font->At(size);
                if (!plain) continue;
                // Faces of different ascent share the line's baseline: with the baseline at 20, a
                // run whose ascent is 16 starts at 4.
                int top = line.baseline - TTF_FontAscent(plain);
                if (pass == 0) {
                    // The plain instance stays valid here, because Font::At only resizes instances
                    // of the outline width it is asked for.
                    TTF_Font* thick = run.font->At(size, outline);
                    if (!thick) continue;
                    SDL_Color oc = m_settings.outlineColor;
                    // The outline fades together with its run.
                    oc.a = static_cast<Uint8>(oc.a * run.color.a / 255);
                    SurfacePtr s = Shape(thick, run.text, run.rightToLeft, run.script, oc);
                    if (!s) continue;
                    // The outlined image is moved left by the outline width and up by half the
                    // extra height its face reports, which centres it behind the fill.
                    int dy = (TTF_FontHeight(thick) - TTF_FontHeight(plain)) / 2;
                    Composite(image.get(), s.get(), run.x - outline, top - dy);
                } else {
                    SurfacePtr s = Shape(plain, run.text, run.rightToLeft, run.script, run.color);
                    if (s) Composite(image.get(), s.get(), run.x, top);
                    if (run.strike) {
                        // At size 28 the bar is 2 thick and starts 9 above the baseline: 8 for the
                        // height and 1 to centre it. Sizes below 14 still get one pixel.
                        int thickness = std::max(1, size / 14);
                        int y = line.baseline - static_cast<int>(size * 0.3f) - thickness / 2;
                        FillRect(image.get(), run.x, y, run.width, thickness, run.color);
                    }
                }
            }
        }
    }
    return image;
}

}  // namespace engine
