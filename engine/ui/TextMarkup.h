#pragma once

#include <SDL_pixels.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A stretch of text with one look, as the markup leaves it.
struct TextSpan {
    std::u32string text;
    std::optional<SDL_Color> color;  // none: the label's own colour
    bool strike = false;
    std::string url;  // empty: not a link
};

// Label markup: "[RRGGBB]" or "[RRGGBBAA]" ... "[-]" colours, "[s]...[/s]" strikes through,
// "[url=address]...[/url]" marks a link. Anything else in brackets is plain text.
class TextMarkup {
public:
    // Splits text into spans; with markup off the whole text is one span.
    static std::vector<TextSpan> Parse(std::string_view text, bool markup = true);
    // The text without its markup.
    static std::string Strip(std::string_view text);
};

}  // namespace engine
