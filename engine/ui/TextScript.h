#pragma once

namespace engine {

// The writing systems the text engine picks fonts and shaping rules for.
enum class TextScript {
    Common,     // digits, spaces, punctuation: follow the text around them
    Inherited,  // combining marks: belong to the character before
    Latin,
    Greek,
    Cyrillic,
    Hebrew,
    Arabic,
    Devanagari,
    Thai,
    Hangul,
    Kana,
    Han,
};

}  // namespace engine
