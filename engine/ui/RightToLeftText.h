#pragma once

#include <string>

namespace engine {

// Prepares right-to-left text for labels. Labels shape Arabic letters and order mixed runs for
// display themselves, so the text stays in reading order; this only breaks it into lines.
class RightToLeftText {
public:
    // Width units one character takes; a line holds elementWidth / kCharacterUnits characters.
    // Arabic letters are about half a font size wide, so twelve units of a font size hold two.
    static constexpr float kCharacterUnits = 6.0f;

    // Inserts line breaks between words so no line holds more characters than the element width
    // allows (a longer word gets a line of its own); label markup does not count. Existing line
    // breaks are kept.
    static std::string WrapForWidth(const std::string& text, float elementWidth);
};

}  // namespace engine
