/*
 * Checks a wrapper that puts newlines into text by counting characters against an element width,
 * at six units a character, instead of measuring glyphs. A table of cases compares the returned
 * string exactly, and a final test passes such a string to the label layout to see that its breaks
 * and reading direction hold.
 */
#include "engine/ui/RightToLeftText.h"
#include "engine/ui/TextLayout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct WrapCase {
    const char* name;
    const char* text;
    float elementWidth;
    const char* expected;
};

class RtlWrap : public testing::TestWithParam<WrapCase> {};

// Only visible characters count: "[FFFF00]ab[-] [s]cd[/s]" counts as "ab cd", five characters, so
// it fills 30 units and "ef" moves down.
TEST_P(RtlWrap, BreaksBetweenWordsByCharacterCount)
{
    const WrapCase& c = GetParam();
    EXPECT_EQ(RightToLeftText::WrapForWidth(c.text, c.elementWidth), c.expected);
}

// 30 units hold five characters.
INSTANTIATE_TEST_SUITE_P(
    Cases, RtlWrap,
    testing::Values(WrapCase{"fits", "ab cd", 30, "ab cd"},
                    WrapCase{"breaksAtSpace", "ab cd ef", 30, "ab cd\nef"},
                    WrapCase{"longWordAlone", "abcdefgh ij", 30, "abcdefgh\nij"},
                    WrapCase{"keepsBreaks", "ab\ncd ef gh", 30, "ab\ncd ef\ngh"},
                    WrapCase{"marksDoNotCount", "\u0628\u064E\u0628\u064E\u0628\u064E \u0628\u064E", 30,
                             "\u0628\u064E\u0628\u064E\u0628\u064E \u0628\u064E"},
                    WrapCase{"markupTakesNoRoom", "[FFFF00]ab[-] [s]cd[/s] ef", 30, "[FFFF00]ab[-] [s]cd[/s]\nef"},
                    WrapCase{"noWidthNoChange", "ab cd ef", 0, "ab cd ef"}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(RightToLeftText, WrappedArabicStillReadsRightToLeftInLabels)
{
    // Twelve characters per line: two words, then one; each line is laid out right to left by the label itself.
    std::string wrapped = RightToLeftText::WrapForWidth(
        "\u0627\u0644\u0639\u0628 \u0627\u0644\u0645\u0631\u062D\u0644\u0629 \u0627\u0644\u062A\u0627\u0644\u064A\u0629", 72);
    TextLayout layout = TextLayout::Build(wrapped, TextLayoutSettings{});
    // The words have 4, 7 and 7 letters: 4 + 1 + 7 fills the twelve, so the third goes to line
    // two.
    ASSERT_EQ(layout.Lines().size(), 2u);
    for (const auto& line : layout.Lines()) {
        ASSERT_FALSE(line.runs.empty());
        EXPECT_TRUE(line.runs.front().rightToLeft);
    }
}

}  // namespace
