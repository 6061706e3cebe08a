/*
 * Breaks text greedily into lines by counting visible characters rather than measuring glyphs,
 * carrying a running line length from word to word.
 */
#include "engine/ui/RightToLeftText.h"

#include "engine/ui/TextMarkup.h"
#include "engine/ui/Unicode.h"

#include <cmath>

namespace engine {

std::string RightToLeftText::WrapForWidth(const std::string& text, float elementWidth)
{
    // Written as a negation so that NaN also returns the text unchanged.
    if (!(elementWidth > 0)) return text;
    // A width of 60 allows 10 characters; a width of 5 floors to 0 and is raised to 1.
    const std::size_t perLine =
        static_cast<std::size_t>(std::max(1.0f, std::floor(elementWidth / kCharacterUnits)));
    std::u32string in = Unicode::Decode(text);
    std::u32string out;
    std::size_t lineLength = 0;  // characters on the current line, marks not counted
    std::size_t i = 0;
    while (i < in.size()) {
        if (in[i] == '\n') {
            out.push_back('\n');
            lineLength = 0;
            ++i;
            continue;
        }
        // One word and the spaces before it.
        std::size_t spaces = i;
        while (spaces < in.size() && in[spaces] == ' ') ++spaces;
        std::size_t end = spaces;
        while (end < in.size() && in[end] != ' ' && in[end] != '\n') ++end;
        // Markup inside the word takes no room on screen.
        std::size_t wordLength = 0;
        for (char32_t c : Unicode::Decode(TextMarkup::Strip(Unicode::Encode(in.substr(spaces, end - spaces)))))
            if (!Unicode::IsMark(c)) ++wordLength;
        std::size_t gap = spaces - i;
        // At 10 per line, a length of 7 plus a gap of 1 and a word of 3 makes 11, so the word
        // wraps and its leading spaces are dropped. An empty line never wraps, so a long word adds
        // no blank line.
        if (lineLength > 0 && lineLength + gap + wordLength > perLine) {
            out.push_back('\n');
            out.append(in, spaces, end - spaces);
            lineLength = wordLength;
        } else {
            out.append(in, i, end - i);
            lineLength += gap + wordLength;
        }
        i = end;
    }
    return Unicode::Encode(out);
}

}  // namespace engine
