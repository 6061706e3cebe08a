/*
 * Checks how bracket tags in label text become spans that each carry one colour, strike state and
 * link, and how UTF-8 is decoded and encoded. Parsed spans are first flattened into plain strings
 * and flags, so that the table can state expected results as literals and a failure names the
 * input and the span. The closing tests cover markup switched off, tags stripped, and malformed
 * bytes.
 */
#include "engine/ui/TextMarkup.h"
#include "engine/ui/Unicode.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct SpanView {
    std::string text;
    std::string color;  // "RRGGBBAA" or "" for the label's own
    bool strike;
    std::string url;
};

// A span without a colour of its own gives an empty string, which keeps "inherits the label's
// colour" distinct from an explicit white, "FFFFFFFF".
std::vector<SpanView> View(const std::string& markup)
{
    std::vector<SpanView> out;
    for (const TextSpan& s : TextMarkup::Parse(markup)) {
        std::string color;
        if (s.color) {
            char buf[16];
            snprintf(buf, sizeof buf, "%02X%02X%02X%02X", s.color->r, s.color->g, s.color->b, s.color->a);
            color = buf;
        }
        out.push_back({Unicode::Encode(s.text), color, s.strike, s.url});
    }
    return out;
}

struct MarkupCase {
    const char* name;
    const char* input;
    std::vector<SpanView> expected;
};

class MarkupParse : public testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupParse, SplitsIntoSpans)
{
    const MarkupCase& c = GetParam();
    std::vector<SpanView> got = View(c.input);
    // Stops the test on a different count, because the loop below indexes both lists by the same
    // i.
    ASSERT_EQ(got.size(), c.expected.size()) << c.input;
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, c.expected[i].text) << c.input << " span " << i;
        EXPECT_EQ(got[i].color, c.expected[i].color) << c.input << " span " << i;
        EXPECT_EQ(got[i].strike, c.expected[i].strike) << c.input << " span " << i;
        EXPECT_EQ(got[i].url, c.expected[i].url) << c.input << " span " << i;
    }
}

// Colours nest as a stack: after FF0000 and 00FF00, one [-] returns to red and the next to the
// label's own. Six digits imply alpha FF, while eight give it explicitly. Closing a link does not
// pop colours, so " page" stays white, and the white opened just before [/url] makes no empty
// span. "[12345]" has five digits and stays text.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupParse,
    testing::Values(
        MarkupCase{"plain", "Coins 100", {{"Coins 100", "", false, ""}}},
        MarkupCase{"colourPopsBack",
                   "a[A0A0A0]12[-]/40",
                   {{"a", "", false, ""}, {"12", "A0A0A0FF", false, ""}, {"/40", "", false, ""}}},
        MarkupCase{"nestedColours",
                   "[FF0000]r[00FF00]g[-]r[-]w",
                   {{"r", "FF0000FF", false, ""},
                    {"g", "00FF00FF", false, ""},
                    {"r", "FF0000FF", false, ""},
                    {"w", "", false, ""}}},
        MarkupCase{"alphaColour", "[FFFFFF80]half", {{"half", "FFFFFF80", false, ""}}},
        MarkupCase{"strike", "was [s]100[/s] 80", {{"was ", "", false, ""}, {"100", "", true, ""}, {" 80", "", false, ""}}},
        MarkupCase{"linkWithColourInside",
                   "see [url=https://example.org/p][FFFF00]Privacy[FFFFFF][/url] page",
                   {{"see ", "", false, ""},
                    {"Privacy", "FFFF00FF", false, "https://example.org/p"},
                    {" page", "FFFFFFFF", false, ""}}},
        MarkupCase{"unknownTagsStayText", "[b]x[/b] [12345] [", {{"[b]x[/b] [12345] [", "", false, ""}}},
        MarkupCase{"strayClosersIgnored", "[-][/s][/url]ok", {{"ok", "", false, ""}}},
        MarkupCase{"badHexIsText", "[GG0000]x", {{"[GG0000]x", "", false, ""}}}),
    [](const testing::TestParamInfo<MarkupCase>& info) { return std::string(info.param.name); });

TEST(TextMarkup, OffKeepsBracketsAsText)
{
    // With false as second argument the tags are ordinary characters, so the whole input comes
    // back as a single span.
    auto spans = TextMarkup::Parse("[FF0000]red[-]", false);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(Unicode::Encode(spans[0].text), "[FF0000]red[-]");
    EXPECT_EQ(TextMarkup::Strip("[FF0000]red[-] [s]x[/s]"), "red x");
}

TEST(Unicode, DecodesAndReplacesMalformedBytes)
{
    // A sequence cut short gives one U+FFFD per byte, so two here, while the complete but
    // forbidden overlong and surrogate forms give one each. The literal "\xFF" "a" is split
    // because a hex escape would otherwise take the letter a as another digit.
    struct Case {
        std::string in;
        std::u32string out;
    } cases[] = {
        {"A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80", U"A\u00E9\u4E2D\U0001F600"},
        {"\xFF" "a", U"\uFFFDa"},
        {"\xE4\xB8", U"\uFFFD\uFFFD"},           // cut short at the end
        {"\xC0\xAF", U"\uFFFD"},                   // overlong slash
        {"\xED\xA0\x80", U"\uFFFD"},               // surrogate
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Unicode::Decode(c.in), c.out);
    }
    EXPECT_EQ(Unicode::Encode(U"A\u00E9\u4E2D\U0001F600"), "A\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80");
}

}  // namespace
