/*
 * Checks how a label gets its localized text and font when the language changes, and how a raw
 * table string is turned into the text shown. The fixture feeds the shared table manager a single
 * text row, and its labels all ask for that row. A test switches the language on the manager and
 * then raises ChangeCall, which is what shown labels react to. The conversion cases stand apart
 * and depend only on their parameters and the static Arabic flag.
 */
#include "tests/support/EngineHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/TableDataManager.h"
#include "game/ui/FontManager.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/TextLocalization.h"

#include "engine/io/Resources.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

namespace {

// Text 17 in every column, tagged by language code so a test sees which column is shown.
std::string TextTable()
{
    // The first field is the text id; the columns follow in LanguageCodes order, split by bars.
    std::string row = "17";
    for (std::string_view code : TableDataManager::LanguageCodes)
        row += "|close-" + std::string(code);
    return row + "\n";
}

class LocalizedLabelTest : public testing::Test {
protected:
    void SetUp() override
    {
        root = &h.Create("root");
        root->AddComponent<engine::UIRoot>().SetCamera(&h.AddCamera("ui", 10, 1.0f));
        TableDataManager& tables = TableDataManager::Instance();
        // Installed before the load below, so that the load reads this row; a path other than
        // Table/Text has no text.
        tables.SetTextSource([](const std::string& path) -> std::optional<std::string> {
            if (path == "Table/Text")
                return TextTable();
            return std::nullopt;
        });
        tables.Load_LocalizingTable();
        // The manager outlives a single test, so the language is set anew for each one.
        tables.SetCurrentLanguage(Language::EN);
    }

    // Makes a label showing text 17. Without a FontManager its font stays null, which the language
    // change test checks at its end.
    engine::UILabel& Label(const std::string& name, bool withFont)
    {
        engine::Object& o = h.Create(name, root);
        o.SetActive(false);  // the text id is a template field, read before the label is shown
        engine::UILabel& label = o.AddComponent<engine::UILabel>();
        if (withFont)
            o.AddComponent<FontManager>();
        o.AddComponent<TextLocalization>().TextIndex = 17;
        o.SetActive(true);
        return label;
    }

    EngineHarness h;
    engine::Object* root = nullptr;
};

TEST_F(LocalizedLabelTest, ShownAndHiddenLabelsFollowALanguageChange)
{
    engine::UILabel& shown = Label("shown", true);
    engine::UILabel& hidden = Label("hidden", false);
    h.Step(2);
    EXPECT_EQ(shown.Text(), "close-en");
    // Hidden only after the first frames, so it already holds the English text and the check below
    // can tell stale text from text that was not set.
    hidden.GetObject().SetActive(false);

    TableDataManager::Instance().SetCurrentLanguage(Language::KO);
    TextLocalization::ChangeCall.Raise();
    EXPECT_EQ(shown.Text(), "close-ko");
    EXPECT_EQ(hidden.Text(), "close-en");  // not listening while hidden...
    hidden.GetObject().SetActive(true);
    EXPECT_EQ(hidden.Text(), "close-ko");  // ...and up to date once shown

    // The Korean face is the one the Korean font resource holds; other languages share the other.
    engine::Font* korean = shown.GetFont();
    EXPECT_EQ(korean, FontManager::Fonts[FontManager::FontName_Ko_Regular]);
    TableDataManager::Instance().SetCurrentLanguage(Language::JA);
    TextLocalization::ChangeCall.Raise();
    EXPECT_EQ(shown.Text(), "close-ja");
    EXPECT_EQ(shown.GetFont(), FontManager::Fonts[FontManager::FontName_FredokaOne_Regular]);
    EXPECT_EQ(hidden.GetFont(), nullptr);  // no font manager: the label keeps its own face
}

TEST_F(LocalizedLabelTest, AMissingFaceLeavesTheLabelOnTheFallbackFacesWithItsGlyphs)
{
    // A resource folder without the two faces.
    const std::filesystem::path previousRoot = engine::Resources::Root();
    const auto previousFonts = FontManager::Fonts;
    // Fonts is a static cache: a face loaded by an earlier test would hide that the folder lacks
    // it. The cache and the resource root are both put back at the end.
    FontManager::Fonts.clear();
    engine::Resources::SetRoot(testing_support::ScratchFolder() / "no_fonts");
    // Set before the labels are made, so the Korean face is the one they ask for.
    TableDataManager::Instance().SetCurrentLanguage(Language::KO);
    engine::UILabel& first = Label("first", true);
    engine::UILabel& second = Label("second", true);
    h.Step(2);
    // The face is looked for once and remembered as missing; the labels use the default face.
    ASSERT_EQ(FontManager::Fonts.count(FontManager::FontName_Ko_Regular), 1u);
    // The count is asserted first because operator[] inserts a null entry for an absent key and
    // would make this check pass by itself.
    EXPECT_EQ(FontManager::Fonts[FontManager::FontName_Ko_Regular], nullptr);
    EXPECT_EQ(first.GetFont(), nullptr);
    EXPECT_EQ(second.GetFont(), nullptr);
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    // One character each from Latin, Hangul, Thai and Devanagari, so the fallback has to cover
    // four scripts.
    for (char32_t c : {U'A', U'\uD55C', U'\u0E01', U'\u0915'}) {
        engine::Font* picked = fonts.Pick(c, fonts.Default(false));
        ASSERT_NE(picked, nullptr);
        EXPECT_TRUE(picked->HasGlyph(c)) << static_cast<unsigned>(c);
    }
    EXPECT_FALSE(first.Layout().Lines().empty());
    engine::Resources::SetRoot(previousRoot);
    FontManager::Fonts = previousFonts;
}

TEST_F(LocalizedLabelTest, AFontManagerWithoutALabelDoesNothing)
{
    engine::Object& o = h.Create("bare", root);
    o.AddComponent<FontManager>();
    h.Step(2);
    // Passes by getting here: the object has no label for FontSetting to work on.
    o.GetComponent<FontManager>()->FontSetting();
    SUCCEED();
}

struct SetterCase {
    bool arabic;
    std::string value;
    float width;
    int fontSize;
    std::string expected;
};

class LabelTextSetterTest : public testing::TestWithParam<SetterCase> {
protected:
    // The flag is static and would otherwise carry over into later tests.
    void TearDown() override { LabelTextSetter::isArabic = false; }
};

// Without the Arabic flag a written backslash-n becomes a real line break. With it, written and
// real breaks become spaces and the text is wrapped anew at spaces. At 17 characters a line, "aaaa
// bbbb cccc" takes 14 and adding "dddd" would make 19, so the break falls before "dddd"; at 30 all
// 24 characters fit. Colour tags do not count towards the width, and a single word wider than the
// line stays whole.
TEST_P(LabelTextSetterTest, ConvertsTheWrittenBreakAndWrapsArabic)
{
    const SetterCase& c = GetParam();
    LabelTextSetter::isArabic = c.arabic;
    EXPECT_EQ(LabelTextSetter::Convert(c.value, c.width, c.fontSize), c.expected);
}

// Width 300 at size 40 is capped to 35: 300 / 35 * 12 units, 17 characters a line; at size 20, 30.
INSTANTIATE_TEST_SUITE_P(Cases, LabelTextSetterTest,
    testing::Values(
        SetterCase{false, "one\\ntwo", 300, 30, "one\ntwo"},
        SetterCase{false, "", 300, 30, ""},
        SetterCase{true, "12345", 30, 40, "12345"},
        SetterCase{true, "aaaa bbbb cccc dddd eeee", 300, 40, "aaaa bbbb cccc\ndddd eeee"},
        SetterCase{true, "aaaa bbbb cccc dddd eeee", 300, 20, "aaaa bbbb cccc dddd eeee"},
        SetterCase{true, "aaaa\\nbbbb\ncccc", 300, 20, "aaaa bbbb cccc"},
        SetterCase{true, "[ff0000]aaaa bbbb cccc dddd[-]", 300, 40, "[ff0000]aaaa bbbb cccc\ndddd[-]"}),
    [](const testing::TestParamInfo<SetterCase>& info) { return "case" + std::to_string(info.index); });

} // namespace
