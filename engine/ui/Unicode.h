#pragma once

#include "engine/ui/TextScript.h"

#include <string>
#include <string_view>

namespace engine {

// UTF-8 conversion and the character facts the text engine needs.
class Unicode {
public:
    // Decodes UTF-8; malformed bytes become U+FFFD.
    static std::u32string Decode(std::string_view utf8);
    // Encodes code points as UTF-8.
    static std::string Encode(std::u32string_view text);
    static void Append(std::string& out, char32_t c);

    // The script a character is written in.
    static TextScript ScriptOf(char32_t c);
    // Four-letter script tag for the shaper.
    static const char* ScriptTag(TextScript script);
    // True for scripts written right to left.
    static bool IsRightToLeft(TextScript script);

    // Combining marks and joiners: never separated from the character before.
    static bool IsMark(char32_t c);
    static bool IsSpace(char32_t c);
    // Ideographs and kana: a line may break on either side of them.
    static bool IsIdeographic(char32_t c);

    // The zero-width space: marks where words meet in scripts written without spaces; never drawn.
    static constexpr char32_t WordBreak = 0x200B;

    // True when a line may break between prev and next. With wordsMarked (the text marks its
    // words with WordBreak), Thai breaks only at the marks, not between syllables.
    static bool CanBreakBetween(char32_t prev, char32_t next, bool wordsMarked = false);
    // Closing punctuation that must not start a line.
    static bool IsLineStartForbidden(char32_t c);
    // True when prev and next belong to one cluster that must stay on one line.
    static bool KeepsTogether(char32_t prev, char32_t next);
};

}  // namespace engine
