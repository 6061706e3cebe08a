#pragma once

#include <string>

namespace engine {
class UILabel;
}

// What every label does with a text before storing it: the written "\n" escape becomes a line
// break, and while the language is Arabic the text is wrapped to the label's width for
// right-to-left reading.
class LabelTextSetter {
public:
    // Right-to-left mode of every label; set by the language switch.
    static inline bool isArabic = false;

    static constexpr int FontSizeCap = 35;
    static constexpr float WidthFactor = 12.0f;

    // Installs the setter on every label and follows the language switch.
    static void Install();
    // The text a label of this width and font size stores for value.
    static std::string Convert(const std::string& value, float labelWidth, int fontSize);
};
