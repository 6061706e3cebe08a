/*
 * Turns label text with bracket markup into spans of uniform look, working on decoded code points
 * so that a span never splits a character. Parse walks the text once, keeping a stack of colours,
 * a strike depth and the current link as state; tags change that state and other characters are
 * emitted under it. Strip runs the same parse and joins the span texts, so both agree on what
 * counts as markup.
 */
#include "engine/ui/TextMarkup.h"

#include "engine/ui/Unicode.h"

namespace engine {

namespace {

int HexDigit(char32_t c)
{
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return -1;
}

std::optional<SDL_Color> ParseColor(std::u32string_view tag)
{
    // With six digits alpha stays at 255: "FF8000" gives 255, 128, 0, 255.
    if (tag.size() != 6 && tag.size() != 8) return std::nullopt;
    Uint8 v[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < tag.size(); i += 2) {
        int hi = HexDigit(tag[i]);
        int lo = HexDigit(tag[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        v[i / 2] = static_cast<Uint8>(hi * 16 + lo);
    }
    return SDL_Color{v[0], v[1], v[2], v[3]};
}

// Takes strike as a nesting depth, since a span only stores whether it is above zero.
bool SameLook(const TextSpan& a, const std::optional<SDL_Color>& color, int strike, const std::string& url)
{
    bool sameColor = a.color.has_value() == color.has_value() &&
                     (!color || (a.color->r == color->r && a.color->g == color->g && a.color->b == color->b &&
                                 a.color->a == color->a));
    return sameColor && a.strike == (strike > 0) && a.url == url;
}

}  // namespace

std::vector<TextSpan> TextMarkup::Parse(std::string_view utf8, bool markup)
{
    std::u32string text = Unicode::Decode(utf8);
    std::vector<TextSpan> spans;
    if (!markup) {
        if (!text.empty()) spans.push_back(TextSpan{std::move(text), std::nullopt, false, {}});
        return spans;
    }

    std::vector<SDL_Color> colors;
    int strike = 0;
    std::string url;
    auto emit = [&](char32_t c) {
        std::optional<SDL_Color> color;
        if (!colors.empty()) color = colors.back();
        // Look is compared when a character arrives, not when a tag does, so "a[s][/s]b" stays one
        // span and no span is empty.
        if (spans.empty() || !SameLook(spans.back(), color, strike, url))
            spans.push_back(TextSpan{{}, color, strike > 0, url});
        spans.back().text.push_back(c);
    };

    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '[') {
            size_t close = text.find(']', i + 1);
            if (close != std::u32string::npos) {
                std::u32string_view tag(text.data() + i + 1, close - i - 1);
                bool known = true;
                if (tag == U"-") {
                    // A surplus "[-]" changes nothing but is still removed from the text.
                    if (!colors.empty()) colors.pop_back();
                } else if (tag == U"s") {
                    ++strike;
                } else if (tag == U"/s") {
                    if (strike > 0) --strike;
                } else if (tag.substr(0, 4) == U"url=") {
                    // Links do not nest: a new address replaces the current one, and "[/url]"
                    // leaves none.
                    url = Unicode::Encode(tag.substr(4));
                } else if (tag == U"/url") {
                    url.clear();
                } else if (auto color = ParseColor(tag)) {
                    colors.push_back(*color);
                } else {
                    known = false;
                }
                if (known) {
                    i = close + 1;
                    continue;
                }
            }
        }
        // For an unknown tag only the bracket itself is emitted and scanning resumes right after
        // it. In "[a[s]b" the first tag read is "a[s", which is unknown, yet the "[s]" inside
        // still takes effect.
        emit(text[i]);
        ++i;
    }
    return spans;
}

std::string TextMarkup::Strip(std::string_view text)
{
    std::string out;
    for (const TextSpan& span : Parse(text)) out += Unicode::Encode(span.text);
    return out;
}

}  // namespace engine
