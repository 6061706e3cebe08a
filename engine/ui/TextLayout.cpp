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
            if (sa == 255 || da == 0) {
                dp[tx] = s;
                continue;
            }
            float fa = sa / 255.0f;
            float fd = da / 255.0f * (1.0f - fa);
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
    SurfacePtr bar(SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!bar) return;
    SDL_FillRect(bar.get(), nullptr, SDL_MapRGBA(bar->format, c.r, c.g, c.b, c.a));
    Composite(dst, bar.get(), r.x, r.y);
}

class Builder {
public:
    Builder(const TextLayoutSettings& settings) : s_(settings)
    {
        if (!s_.font) s_.font = FontLibrary::Instance().Default();
        s_.pixelSize = std::max(1, s_.pixelSize);
    }

    void Prepare(const std::string& text)
    {
        spans_ = TextMarkup::Parse(text, s_.markup);
        std::u32string all;
        for (int i = 0; i < static_cast<int>(spans_.size()); ++i) {
            for (char32_t c : spans_[i].text) {
                if (c == '\r') continue;
                if (c == '\t') c = ' ';
                glyphs_.push_back(Glyph{c, i, nullptr, TextScript::Common, 0});
                all.push_back(c);
            }
        }
        TextScript han = FontLibrary::HanContext(all);
        AssignScripts();
        AssignFonts(han);
        AssignLevels();
    }

    std::vector<TextLayout::Line> BreakLines()
    {
        std::vector<TextLayout::Line> lines;
        size_t start = 0;
        for (size_t i = 0; i <= glyphs_.size(); ++i) {
            if (i == glyphs_.size() || glyphs_[i].c == '\n') {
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
        for (Glyph& g : glyphs_) {
            TextScript s = Unicode::ScriptOf(g.c);
            if (s == TextScript::Common || s == TextScript::Inherited || g.c == '\n') {
                g.script = current;
            } else {
                g.script = s;
                current = s;
            }
        }
        TextScript next = TextScript::Latin;
        for (auto it = glyphs_.rbegin(); it != glyphs_.rend(); ++it) {
            TextScript s = Unicode::ScriptOf(it->c);
            if (s != TextScript::Common && s != TextScript::Inherited) next = s;
            if (it->script == TextScript::Common) it->script = next;
        }
    }

    void AssignFonts(TextScript han)
    {
        FontLibrary& library = FontLibrary::Instance();
        Font* previous = nullptr;
        for (Glyph& g : glyphs_) {
            TextScript own = Unicode::ScriptOf(g.c);
            bool neutral = own == TextScript::Common || own == TextScript::Inherited;
            if (neutral && previous && previous->HasGlyph(g.c)) {
                // Marks and punctuation stay with the face of their neighbours so runs shape whole.
                g.font = previous;
            } else if (neutral && !previous) {
                g.font = nullptr;  // resolved from the next character below
            } else {
                g.font = library.Pick(g.c, s_.font, han);
            }
            if (g.font) previous = g.font;
        }
        Font* next = nullptr;
        for (auto it = glyphs_.rbegin(); it != glyphs_.rend(); ++it) {
            if (it->font) {
                next = it->font;
            } else {
                it->font = (next && next->HasGlyph(it->c)) ? next : library.Pick(it->c, s_.font, han);
            }
        }
    }

    void AssignLevels()
    {
        bool anyRtl = std::any_of(glyphs_.begin(), glyphs_.end(),
                                  [](const Glyph& g) { return Unicode::IsRightToLeft(Unicode::ScriptOf(g.c)); });
        if (!anyRtl) return;
        size_t start = 0;
        for (size_t i = 0; i <= glyphs_.size(); ++i) {
            if (i < glyphs_.size() && glyphs_[i].c != '\n') continue;
            int len = static_cast<int>(i - start);
            if (len > 0) {
                std::vector<FriBidiChar> chars(len);
                for (int k = 0; k < len; ++k) chars[k] = glyphs_[start + k].c;
                std::vector<FriBidiCharType> types(len);
                std::vector<FriBidiBracketType> brackets(len);
                std::vector<FriBidiLevel> levels(len);
                fribidi_get_bidi_types(chars.data(), len, types.data());
                fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
                FriBidiParType direction = FRIBIDI_PAR_ON;
                if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction,
                                                        levels.data()) != 0) {
                    for (int k = 0; k < len; ++k) glyphs_[start + k].level = levels[k];
                }
            }
            start = i + 1;
        }
    }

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
            while (j < b && SameRun(glyphs_[i], glyphs_[j])) ++j;
            std::string text;
            for (size_t k = i; k < j; ++k) Unicode::Append(text, glyphs_[k].c);
            w += Measure(glyphs_[i].font, s_.pixelSize, text, glyphs_[i].level & 1, glyphs_[i].script);
            i = j;
        }
        return w;
    }

    size_t TrimEnd(size_t a, size_t b) const
    {
        while (b > a && Unicode::IsSpace(glyphs_[b - 1].c)) --b;
        return b;
    }

    void BreakParagraph(size_t start, size_t end, std::vector<TextLayout::Line>& lines)
    {
        if (s_.maxWidth <= 0 || start == end) {
            lines.push_back(MakeLine(start, end));
            return;
        }
        size_t lineStart = start;
        int lineWidth = 0;
        size_t a = start;
        while (a < end) {
            size_t b = a + 1;
            while (b < end && !Unicode::CanBreakBetween(glyphs_[b - 1].c, glyphs_[b].c)) ++b;
            int word = Width(a, TrimEnd(a, b));
            if (lineStart < a && lineWidth + word > s_.maxWidth) {
                lines.push_back(MakeLine(lineStart, a));
                lineStart = a;
                lineWidth = 0;
            }
            if (lineStart == a && word > s_.maxWidth) {
                // A word wider than the line: cut it between clusters.
                size_t pieceStart = a;
                size_t k = a;
                while (k < b) {
                    size_t next = k + 1;
                    while (next < b && Unicode::KeepsTogether(glyphs_[next - 1].c, glyphs_[next].c)) ++next;
                    if (k > pieceStart && !Unicode::IsLineStartForbidden(glyphs_[k].c) &&
                        Width(pieceStart, TrimEnd(pieceStart, next)) > s_.maxWidth) {
                        lines.push_back(MakeLine(pieceStart, k));
                        pieceStart = k;
                    }
                    k = next;
                }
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
        for (size_t k = a; k < b; ++k) Unicode::Append(line.text, glyphs_[k].c);
        b = TrimEnd(a, b);
        size_t i = a;
        std::vector<FriBidiLevel> levels;
        while (i < b) {
            size_t j = i + 1;
            while (j < b && SameRun(glyphs_[i], glyphs_[j])) ++j;
            TextLayout::Run run;
            const Glyph& g = glyphs_[i];
            const TextSpan& span = spans_[g.span];
            run.font = g.font;
            run.script = g.script;
            run.rightToLeft = g.level & 1;
            for (size_t k = i; k < j; ++k) Unicode::Append(run.text, glyphs_[k].c);
            run.width = Measure(run.font, s_.pixelSize, run.text, run.rightToLeft, run.script);
            SDL_Color c = s_.color;
            if (span.color) {
                c = *span.color;
                c.a = static_cast<Uint8>(span.color->a * s_.color.a / 255);
            }
            run.color = c;
            run.strike = span.strike;
            run.url = span.url;
            line.runs.push_back(std::move(run));
            levels.push_back(g.level);
            i = j;
        }
        Reorder(line.runs, levels);

        int ascent = 0, descent = 0;
        for (const TextLayout::Run& run : line.runs) {
            ascent = std::max(ascent, run.font->Ascent(s_.pixelSize));
            descent = std::min(descent, run.font->Descent(s_.pixelSize));
            line.width += run.width;
        }
        if (line.runs.empty()) {
            ascent = s_.font->Ascent(s_.pixelSize);
            descent = s_.font->Descent(s_.pixelSize);
        }
        line.height = ascent - descent;
        line.baseline = ascent;
        return line;
    }

    // Highest levels first: each maximal sequence at or above a level is reversed.
    static void Reorder(std::vector<TextLayout::Run>& runs, std::vector<FriBidiLevel>& levels)
    {
        if (levels.empty()) return;
        FriBidiLevel highest = *std::max_element(levels.begin(), levels.end());
        FriBidiLevel lowestOdd = 255;
        for (FriBidiLevel l : levels)
            if (l & 1) lowestOdd = std::min(lowestOdd, l);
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
                std::reverse(levels.begin() + i, levels.begin() + j);
                i = j;
            }
        }
    }

    TextLayoutSettings s_;
    std::vector<TextSpan> spans_;
    std::vector<Glyph> glyphs_;
};

}  // namespace

TextLayout TextLayout::Build(const std::string& text, const TextLayoutSettings& settings)
{
    TextLayout layout;
    layout.settings_ = settings;
    Builder builder(settings);
    if (!layout.settings_.font) layout.settings_.font = FontLibrary::Instance().Default();
    if (text.empty() || !layout.settings_.font) return layout;
    builder.Prepare(text);
    layout.lines_ = builder.BreakLines();

    int pad = std::max(0, settings.outline);
    int widest = 0;
    for (const Line& line : layout.lines_) widest = std::max(widest, line.width);
    int y = pad;
    for (size_t i = 0; i < layout.lines_.size(); ++i) {
        Line& line = layout.lines_[i];
        int x = pad;
        if (settings.align == TextAlign::Center) x += (widest - line.width) / 2;
        if (settings.align == TextAlign::Right) x += widest - line.width;
        for (Run& run : line.runs) {
            run.x = x;
            x += run.width;
        }
        line.top = y;
        line.baseline += y;
        y += line.height;
        if (i + 1 < layout.lines_.size()) y += settings.lineSpacing;
    }
    layout.width_ = widest + 2 * pad;
    layout.height_ = y + pad;
    if (widest == 0) layout.width_ = 0;
    return layout;
}

std::string TextLayout::LinkAt(int x, int y) const
{
    for (const Line& line : lines_) {
        if (y < line.top || y >= line.top + line.height) continue;
        for (const Run& run : line.runs) {
            if (!run.url.empty() && x >= run.x && x < run.x + run.width) return run.url;
        }
    }
    return {};
}

SurfacePtr TextLayout::Render() const
{
    if (width_ <= 0 || height_ <= 0) return nullptr;
    SurfacePtr image(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!image) return nullptr;
    SDL_FillRect(image.get(), nullptr, 0);
    int size = std::max(1, settings_.pixelSize);
    int outline = std::max(0, settings_.outline);

    // The whole outline goes under the whole fill, so a neighbour's outline never covers a letter.
    for (int pass = outline > 0 ? 0 : 1; pass < 2; ++pass) {
        for (const Line& line : lines_) {
            for (const Run& run : line.runs) {
                if (!run.font) continue;
                TTF_Font* plain = run.font->At(size);
                if (!plain) continue;
                int top = line.baseline - TTF_FontAscent(plain);
                if (pass == 0) {
                    TTF_Font* thick = run.font->At(size, outline);
                    if (!thick) continue;
                    SDL_Color oc = settings_.outlineColor;
                    oc.a = static_cast<Uint8>(oc.a * run.color.a / 255);
                    SurfacePtr s = Shape(thick, run.text, run.rightToLeft, run.script, oc);
                    if (!s) continue;
                    int dy = (TTF_FontHeight(thick) - TTF_FontHeight(plain)) / 2;
                    Composite(image.get(), s.get(), run.x - outline, top - dy);
                } else {
                    SurfacePtr s = Shape(plain, run.text, run.rightToLeft, run.script, run.color);
                    if (s) Composite(image.get(), s.get(), run.x, top);
                    if (run.strike) {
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
