/*
 * Checks how a label wraps and orders Arabic text, using fribidi as the independent reference for
 * display order. The fixture builds a label under a UI root and turns on the Arabic text setter.
 * CheckLines then lays a text out at a given width and rebuilds each line twice, once from the
 * label's runs and once through fribidi. Spaces are left out of these comparisons, so only the
 * order and survival of the other characters count.
 */
#include "tests/support/EngineHarness.h"

#include "game/ui/LabelTextSetter.h"

#include "engine/render/Camera.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Unicode.h"

#include <fribidi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::u32string WithoutSpaces(std::u32string text)
{
    text.erase(std::remove_if(text.begin(), text.end(), [](char32_t c) { return engine::Unicode::IsSpace(c); }),
        text.end());
    return text;
}

// The line as fribidi orders it for display, left to right.
std::u32string FribidiVisual(const std::u32string& logical)
{
    const int len = static_cast<int>(logical.size());
    std::vector<FriBidiChar> chars(logical.begin(), logical.end());
    std::vector<FriBidiCharType> types(len);
    std::vector<FriBidiBracketType> brackets(len);
    std::vector<FriBidiLevel> levels(len);
    fribidi_get_bidi_types(chars.data(), len, types.data());
    fribidi_get_bracket_types(chars.data(), len, types.data(), brackets.data());
    // A neutral base direction lets fribidi take it from the line's first strong letter. The call
    // below writes the resolved direction back, and the reordering needs that value.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure; the empty result then fails the comparison for any line with visible
    // characters.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), len, &direction, levels.data()) == 0)
        return {};
    // Reorders chars in place; the null argument asks for no index map.
    fribidi_reorder_line(FRIBIDI_FLAGS_DEFAULT, types.data(), len, 0, direction, levels.data(), chars.data(), nullptr);
    return std::u32string(chars.begin(), chars.end());
}

// The line as the label lays it out: its runs left to right, a right-to-left run's letters reversed.
std::u32string LabelVisual(const engine::TextLayout::Line& line)
{
    std::u32string out;
    for (const engine::TextLayout::Run& run : line.runs) {
        std::u32string letters = engine::Unicode::Decode(run.text);
        // A left-to-right run such as 120 is appended as it stands.
        if (run.rightToLeft)
            std::reverse(letters.begin(), letters.end());
        out += letters;
    }
    return out;
}

bool IsArabicLetter(char32_t c) { return c >= 0x0621 && c <= 0x064A; }

class ArabicLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = &h.Create("root");
        root->AddComponent<engine::UIRoot>().SetCamera(&h.AddCamera("ui", 10, 1.0f));
        label = &h.Create("label", root).AddComponent<engine::UILabel>();
        label->SetFontSize(30);
        label->SetOverflow(engine::UILabel::Overflow::ResizeHeight);
        LabelTextSetter::Install();
        LabelTextSetter::isArabic = true;
        h.Step();
    }
    void TearDown() override
    {
        // The flag and the hook are static and outlive this fixture's label, so they are reset for
        // whichever test runs next.
        LabelTextSetter::isArabic = false;
        engine::UILabel::SetTextHook(nullptr);
    }

    // Checks every line against fribidi's order, and that each Arabic word is one run, which
    // the shaper joins.
    void CheckLines(const std::string& text, float width, std::size_t minLines)
    {
        SCOPED_TRACE("width " + std::to_string(static_cast<int>(width)));
        label->SetWidth(width);
        // The same text is set at several widths; emptying it first makes the next call a real
        // change, made after the new width.
        label->SetText("");
        label->SetText(text);
        const auto& lines = label->Layout().Lines();
        EXPECT_GE(lines.size(), minLines);
        std::u32string all;
        for (const engine::TextLayout::Line& line : lines) {
            const std::u32string logical = engine::Unicode::Decode(line.text);
            all += logical;
            EXPECT_EQ(WithoutSpaces(LabelVisual(line)), WithoutSpaces(FribidiVisual(logical))) << line.text;
            std::u32string word;
            // The added space ends a word that closes the line, which would otherwise never be
            // checked.
            for (char32_t c : logical + U" ") {
                if (IsArabicLetter(c)) {
                    word += c;
                    continue;
                }
                // A single letter has no neighbour to be split from.
                if (word.size() > 1) {
                    const std::string utf8 = engine::Unicode::Encode(word);
                    EXPECT_TRUE(std::any_of(line.runs.begin(), line.runs.end(), [&](const auto& run) {
                        return run.rightToLeft && run.text.find(utf8) != std::string::npos;
                    })) << utf8 << " is split between runs";
                }
                word.clear();
            }
        }
        // No letter is lost by wrapping.
        EXPECT_EQ(WithoutSpaces(all), WithoutSpaces(engine::Unicode::Decode(text)));
        EXPECT_LE(label->PrintedSize().x, width + 8.0f);
    }

    EngineHarness h;
    engine::Object* root = nullptr;
    engine::UILabel* label = nullptr;
};

TEST_F(ArabicLabelTest, AParagraphWrappedToThreeWidthsReadsAsFribidiOrdersIt)
{
    const std::string paragraph = "اجمع ثلاث قطع من اللون نفسه لتحصل على نقاط أكثر وتفتح المراحل التالية في الخريطة";
    CheckLines(paragraph, 600, 1);
    CheckLines(paragraph, 360, 2);
    CheckLines(paragraph, 200, 3);
}

TEST_F(ArabicLabelTest, ArabicWithDigitsAndALatinWordKeepsTheDigitsAndTheWordLeftToRight)
{
    const std::string mixed = "لديك 25 حركة في المرحلة 120 مع Bonus الآن";
    CheckLines(mixed, 600, 1);
    CheckLines(mixed, 300, 2);
    // Wide enough for one line: 40 characters a line at 600.
    label->SetWidth(800);
    label->SetText("");
    label->SetText(mixed);
    ASSERT_EQ(label->Layout().Lines().size(), 1u);
    const auto& line = label->Layout().Lines().front();
    const std::u32string visual = LabelVisual(line);
    // A failed find gives npos, the largest value, so a missing 25 would satisfy the final
    // comparison; these checks rule that out.
    EXPECT_NE(visual.find(U"Bonus"), std::u32string::npos);
    EXPECT_NE(visual.find(U"120"), std::u32string::npos);
    EXPECT_NE(visual.find(U"25"), std::u32string::npos);
    // Read right to left: the first words of the text are at the right end.
    EXPECT_LT(visual.find(U"Bonus"), visual.find(U"25"));
}

} // namespace
