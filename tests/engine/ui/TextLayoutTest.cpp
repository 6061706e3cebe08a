/*
 * Exercises text layout and the font lookup beneath it against real installed faces, so expected
 * family names and glyph coverage depend on the fonts of the machine. Most tests build a layout
 * from a string and a settings value, then inspect its lines and the runs inside them: which face
 * was chosen, where lines break, and in what order runs stand. Others ask the font library
 * directly by family, file or resource path. The library is a single shared instance, so faces
 * opened by one test can be met again by the next, and sizes used earlier must not show in later
 * results.
 */
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

using namespace engine;

namespace {

// A maxWidth of 0 means no wrapping, which the tests below use to measure how wide a text is on a
// single line.
TextLayoutSettings Settings(int size = 24, int maxWidth = 0)
{
    TextLayoutSettings s;
    s.pixelSize = size;
    s.maxWidth = maxWidth;
    return s;
}

// The family is expected of every run, not just the first. In the Korean row that includes the
// space between the two words, which must not fall back to the Latin face.
struct ScriptCase {
    const char* name;
    const char* text;
    const char* family;
};

class FallbackFont : public testing::TestWithParam<ScriptCase> {};

TEST_P(FallbackFont, EachScriptDrawsWithItsFace)
{
    const ScriptCase& c = GetParam();
    TextLayout layout = TextLayout::Build(c.text, Settings());
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& runs = layout.Lines()[0].runs;
    ASSERT_FALSE(runs.empty());
    for (const auto& run : runs) {
        ASSERT_NE(run.font, nullptr);
        EXPECT_EQ(run.font->FamilyName(), c.family) << c.text;
        // Every character of the run has a glyph in the chosen face: no boxes.
        for (char32_t ch : Unicode::Decode(run.text)) EXPECT_TRUE(run.font->HasGlyph(ch)) << c.text;
    }
}

// Chinese and Japanese share Han characters, so the face depends on the text around them: Han
// together with kana is expected in the Japanese face, Han alone in the simplified Chinese one.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FallbackFont,
    testing::Values(ScriptCase{"latin", "Play now!", "Noto Sans"},
                    ScriptCase{"vietnamese", "Ti\u1EBFng Vi\u1EC7t", "Noto Sans"},
                    ScriptCase{"cyrillic", "\u041D\u0430\u0447\u0430\u0442\u044C", "Noto Sans"},
                    ScriptCase{"korean", "\uAC8C\uC784 \uC2DC\uC791", "Noto Sans CJK KR"},
                    ScriptCase{"japaneseKanjiWithKana", "\u6F22\u5B57\u3067\u3059", "Noto Sans CJK JP"},
                    ScriptCase{"chinese", "\u5F00\u59CB\u6E38\u620F", "Noto Sans CJK SC"},
                    ScriptCase{"thai", "\u0E40\u0E23\u0E34\u0E48\u0E21", "Noto Sans Thai"},
                    ScriptCase{"hindi", "\u0916\u0947\u0932", "Noto Sans Devanagari"},
                    ScriptCase{"arabic", "\u0627\u0628\u062F\u0623", "Noto Sans Arabic"}),
    [](const testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

TEST(FontLibrary, FindsFacesByFamilyAndAnswersGlyphQueries)
{
    FontLibrary& fonts = FontLibrary::Instance();
    Font* latin = fonts.Family("Noto Sans");
    Font* korean = fonts.Family("Noto Sans CJK KR");
    Font* japanese = fonts.Family("Noto Sans CJK JP");
    ASSERT_TRUE(latin && korean && japanese);
    // The collection's faces are distinct fonts, not the first face again.
    EXPECT_NE(korean, japanese);
    EXPECT_EQ(korean->FamilyName(), "Noto Sans CJK KR");
    EXPECT_TRUE(latin->HasGlyph('A'));
    // The Latin face must deny the Hangul syllable, since a face that claimed every character
    // would leave fallback nothing to act on.
    EXPECT_FALSE(latin->HasGlyph(U'\uAC00'));
    EXPECT_TRUE(korean->HasGlyph(U'\uAC00'));
    EXPECT_TRUE(fonts.Family("Noto Sans", true)->IsBold());
    // Fontconfig answers every query with something; a family that is not installed gives none.
    EXPECT_EQ(fonts.Family("No Such Family 42"), nullptr);
    EXPECT_EQ(fonts.File("/nonexistent/font.ttf"), nullptr);
}

TEST(FontLibrary, EverySizeAskedForIsTheSizeGiven)
{
    // More sizes and widths than a face keeps open, asked for in turn and again: each answer
    // measures as the face opened afresh at that size does.
    for (const char* family : {"Noto Sans", "Noto Sans CJK KR"}) {
        Font* font = FontLibrary::Instance().Family(family);
        ASSERT_NE(font, nullptr) << family;
        const std::string& source = font->Source();
        // A font's source reads as a file path, '#', and the index of the face within that file.
        // Searching from the end keeps a '#' inside the path intact: "a#b.ttc#1" gives path
        // "a#b.ttc" and face 1.
        const std::size_t hash = source.rfind('#');
        ASSERT_NE(hash, std::string::npos) << source;
        // The width comes from the sample string and the height from the font itself, so a handle
        // left at another size or outline is likely to differ in at least one of the two.
        auto measure = [](TTF_Font* f) {
            int w = 0, h = 0;
            TTF_SizeUTF8(f, "Score 80", &w, &h);
            return std::pair{w, TTF_FontHeight(f)};
        };
        // Six distinct sizes with two outlines make twelve combinations. 12, 44 and 30 return
        // within a round and the second round repeats everything, so sizes are asked for again
        // after others have been in use.
        const int sizes[] = {12, 30, 18, 44, 24, 36, 12, 44, 30};
        for (int round = 0; round < 2; ++round)
            for (int size : sizes)
                for (int outline : {0, 2}) {
                    // Opened anew for each check, so this font has never served another size and
                    // can act as the reference.
                    auto fresh = Font::OpenFile(source.substr(0, hash), std::stoi(source.substr(hash + 1)));
                    ASSERT_TRUE(fresh);
                    TTF_Font* kept = font->At(size, outline);
                    ASSERT_NE(kept, nullptr);
                    EXPECT_EQ(measure(kept), measure(fresh->At(size, outline))) << family << " " << size << "/" << outline;
                }
    }
}

TEST(TextLayout, MixedTextSplitsIntoRunsPerFace)
{
    // A Latin label font with Korean inside: the Korean goes to the Korean face, the rest stays.
    TextLayout layout = TextLayout::Build("Stage \uC2A4\uD14C\uC774\uC9C0 7", Settings());
    ASSERT_EQ(layout.Lines().size(), 1u);
    const auto& runs = layout.Lines()[0].runs;
    // At least two runs, not an exact number: how the trailing " 7" is grouped is left open, and
    // only the first two faces are fixed.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_EQ(runs[0].font->FamilyName(), "Noto Sans");
    EXPECT_EQ(runs[1].font->FamilyName(), "Noto Sans CJK KR");
}

// Returns copies, so the strings do not depend on the layout's lifetime. Line texts hold what was
// laid out, including a space at which a line was broken.
std::vector<std::string> LineTexts(const TextLayout& layout)
{
    std::vector<std::string> out;
    for (const auto& line : layout.Lines()) out.push_back(line.text);
    return out;
}

TEST(TextLayout, WrapsAtSpacesWithinWidth)
{
    const int width = 200;
    TextLayout layout = TextLayout::Build("The quick brown fox jumps over the lazy dog again", Settings(24, width));
    std::vector<std::string> lines = LineTexts(layout);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    // Joining without a separator gives back the source only if the space at each break is kept.
    // As no line may start with one, it has to sit at the end of the line above.
    for (const auto& l : lines) joined += l;
    EXPECT_EQ(joined, "The quick brown fox jumps over the lazy dog again");  // nothing lost or repeated
    for (const auto& line : layout.Lines()) {
        EXPECT_LE(line.width, width) << line.text;
        EXPECT_NE(line.text.front(), ' ') << "a line starts with the space of the break";
    }
    // Each line is as full as it can be: the next word would not have fitted.
    for (size_t i = 0; i + 1 < lines.size(); ++i) {
        // Takes the first word of the following line. On a last line with a single word find
        // returns npos, and substr then takes the whole line.
        std::string next = lines[i + 1].substr(0, lines[i + 1].find(' '));
        // No space is added, because the upper line already ends with one: "fox " and "jumps"
        // become "fox jumps". Measured without a limit, that must exceed the width, or the break
        // came too early.
        TextLayout longer = TextLayout::Build(lines[i] + next, Settings(24, 0));
        EXPECT_GT(longer.Lines()[0].width, width) << lines[i] << "|" << next;
    }
}

TEST(TextLayout, LineBreaksAndEmptyLinesAreKept)
{
    TextLayout layout = TextLayout::Build("one\n\ntwo", Settings());
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one", "", "two"}));
    EXPECT_GT(layout.Lines()[2].top, layout.Lines()[1].top);
    // A blank line has no glyphs to take a height from, yet it must still have one, so that the
    // text after it moves down.
    EXPECT_GT(layout.Lines()[1].height, 0);
}

// RightToLeftTextTest.cpp has a different struct of the same name. The anonymous namespaces keep
// the two apart if both files are linked into one program.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
};

class WrapWithoutSpaces : public testing::TestWithParam<WrapCase> {};

// Scripts written without spaces still wrap, and never split a character from its marks.
TEST_P(WrapWithoutSpaces, BreaksBetweenClusters)
{
    const WrapCase& c = GetParam();
    TextLayout layout = TextLayout::Build(c.text, Settings(28, c.width));
    ASSERT_GT(layout.Lines().size(), 1u) << c.text;
    // Collected as code points, not bytes, so that the front of each line is a whole character
    // that can be tested for being a mark.
    std::u32string joined;
    for (const auto& line : layout.Lines()) {
        std::u32string t = Unicode::Decode(line.text);
        ASSERT_FALSE(t.empty());
        EXPECT_FALSE(Unicode::IsMark(t.front())) << "a mark was torn from its base in " << c.name;
        EXPECT_LE(line.width, c.width) << line.text;
        joined += t;
    }
    // The lines must add up to the source exactly, so breaking inside a word may not insert a
    // hyphen or drop anything.
    EXPECT_EQ(Unicode::Encode(joined), c.text);
}

// The long Latin word stands for the case with no break opportunity: it is wider than its line, so
// it has to be cut between letters.
INSTANTIATE_TEST_SUITE_P(
    Scripts, WrapWithoutSpaces,
    testing::Values(
        WrapCase{"chinese", "\u6B22\u8FCE\u6765\u5230\u6211\u4EEC\u7684\u6E38\u620F\u4E16\u754C\u4E00\u8D77\u73A9", 120},
        WrapCase{"japanese", "\u30B2\u30FC\u30E0\u3092\u59CB\u3081\u307E\u3057\u3087\u3046\u3001\u697D\u3057\u3044", 120},
        WrapCase{"thai", "\u0E40\u0E23\u0E34\u0E48\u0E21\u0E40\u0E01\u0E21\u0E01\u0E31\u0E19\u0E40\u0E16\u0E2D\u0E30\u0E19\u0E30", 90},
        WrapCase{"longLatinWord", "Supercalifragilisticexpialidocious", 120}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

// Thai marked with zero-width spaces where its words meet breaks only there, at every width,
// and the marks are never drawn.
TEST(TextLayout, MarkedThaiWordsAreNeverSplit)
{
    const std::vector<std::string> words = {"\u0E17\u0E33", "\u0E40\u0E1B\u0E49\u0E32\u0E2B\u0E21\u0E32\u0E22",
        "\u0E17\u0E31\u0E49\u0E07\u0E2B\u0E21\u0E14", "\u0E01\u0E48\u0E2D\u0E19", "\u0E08\u0E30",
        "\u0E2B\u0E21\u0E14!"};
    std::string marked, plain;
    for (const std::string& w : words) {
        marked += (marked.empty() ? "" : "\u200B") + w;
        plain += w;
    }
    // A word wider than the line is cut as any word is: from the widest word on, none is.
    int widest = 0;
    for (const std::string& w : words)
        widest = std::max(widest, TextLayout::Build(w, Settings(28, 0)).Lines()[0].width);
    bool wrapped = false;
    for (int width = widest; width <= widest * 4; width += 10) {
        SCOPED_TRACE(width);
        TextLayout layout = TextLayout::Build(marked, Settings(28, width));
        // Records that at least one width really led to a break. If every layout fitted on one
        // line, the checks inside the loop would prove nothing about where breaks fall.
        wrapped = wrapped || layout.Lines().size() > 1;
        std::string joined;
        for (const auto& line : layout.Lines()) {
            EXPECT_EQ(line.text.find("\u200B"), std::string::npos) << "the mark is not drawn";
            // Every line is whole words.
            std::string rest = line.text;
            // One pass is enough because a line holds neighbouring words in list order. For a line
            // made of the second and third words, the first does not match, the next two are
            // stripped in turn, and nothing remains. A piece of a cut word would stay in the rest.
            for (const std::string& w : words)
                if (rest.rfind(w, 0) == 0)
                    rest = rest.substr(w.size());
            EXPECT_EQ(rest, "") << line.text;
            joined += line.text;
        }
        EXPECT_EQ(joined, plain);
    }
    EXPECT_TRUE(wrapped);
}

TEST(TextLayout, JapaneseClosingMarksNeverStartALine)
{
    // Narrow enough that a break must come next to the comma.
    std::string text = "\u3042\u3044\u3046\u3048\u304A\u3001\u304B\u304D\u304F\u3051\u3053\u3002";
    // The comma is the sixth character and the full stop the twelfth. Sixteen widths shift the
    // point at which a line is full, so different characters come to stand at its edge.
    for (int width = 40; width <= 160; width += 8) {
        TextLayout layout = TextLayout::Build(text, Settings(24, width));
        for (const auto& line : layout.Lines()) {
            std::u32string t = Unicode::Decode(line.text);
            EXPECT_NE(t.front(), U'\u3001') << "width " << width;
            EXPECT_NE(t.front(), U'\u3002') << "width " << width;
        }
    }
}

TEST(TextLayout, RightToLeftRunsAreOrderedForDisplay)
{
    // Arabic first: the paragraph reads right to left, so the Latin word ends up at the left.
    TextLayout rtl = TextLayout::Build("\u0645\u0631\u062D\u0644\u0629 abc", Settings());
    // Runs are kept in display order, leftmost first, not in the order of the source. "abc" is
    // written last here but is the front run.
    const auto& runs = rtl.Lines()[0].runs;
    ASSERT_GE(runs.size(), 2u);
    // The exact match also fixes where the space goes: it belongs to the Arabic side and not to
    // the Latin run.
    EXPECT_EQ(runs.front().text, "abc");
    EXPECT_TRUE(runs.back().rightToLeft);
    EXPECT_EQ(runs.back().font->FamilyName(), "Noto Sans Arabic");

    // Latin first: left to right, the Arabic word comes after.
    TextLayout ltr = TextLayout::Build("Level \u0645\u0631\u062D\u0644\u0629", Settings());
    const auto& runs2 = ltr.Lines()[0].runs;
    ASSERT_GE(runs2.size(), 2u);
    EXPECT_FALSE(runs2.front().rightToLeft);
    EXPECT_TRUE(runs2.back().rightToLeft);
    EXPECT_LT(runs2.front().x, runs2.back().x);
}

TEST(TextLayout, LinkIsFoundAtItsPixels)
{
    TextLayout layout =
        TextLayout::Build("Read the [url=https://example.org/terms]terms[/url]\nand [url=mailto:help]ask[/url]", Settings());
    ASSERT_EQ(layout.Lines().size(), 2u);
    const auto& first = layout.Lines()[0];
    // Points into the layout's own runs, so the layout has to outlive it. A run outside any link
    // has an empty url.
    const TextLayout::Run* link = nullptr;
    for (const auto& run : first.runs)
        if (!run.url.empty()) link = &run;
    ASSERT_NE(link, nullptr);
    int midY = first.top + first.height / 2;
    // LinkAt takes pixels within the layout. Both coordinates matter: the same x below the last
    // line finds nothing, and no link is reported as an empty string.
    EXPECT_EQ(layout.LinkAt(link->x + link->width / 2, midY), "https://example.org/terms");
    EXPECT_EQ(layout.LinkAt(link->x - 2, midY), "");  // the word before
    EXPECT_EQ(layout.LinkAt(link->x + link->width / 2, layout.Height() + 5), "");
    const auto& second = layout.Lines()[1];
    EXPECT_EQ(layout.LinkAt(second.runs.back().x + 2, second.top + second.height / 2), "mailto:help");
}

TEST(TextLayout, RendersColouredTextWithOutline)
{
    TextLayoutSettings s = Settings(32);
    s.outline = 3;
    s.color = SDL_Color{255, 0, 0, 255};
    s.outlineColor = SDL_Color{0, 0, 255, 255};
    TextLayout layout = TextLayout::Build("H", s);
    SurfacePtr image = layout.Render();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->w, layout.Width());
    int red = 0, blue = 0;
    for (int y = 0; y < image->h; ++y) {
        for (int x = 0; x < image->w; ++x) {
            // The pitch is the length of a row in bytes and may include padding. Dividing by 4
            // turns it into 32-bit pixels, so rows are found by pitch and not by width.
            Uint32 p = static_cast<Uint32*>(image->pixels)[y * image->pitch / 4 + x];
            Uint8 r, g, b, a;
            SDL_GetRGBA(p, image->format, &r, &g, &b, &a);
            // The thresholds count only nearly pure, nearly opaque pixels. Blended ones, where
            // fill meets outline or the edge fades out, count for neither colour.
            if (a > 200 && r > 200 && b < 50) ++red;
            if (a > 200 && b > 200 && r < 50) ++blue;
        }
    }
    EXPECT_GT(red, 50);
    EXPECT_GT(blue, 50);
    // Text with nothing to draw yields an empty surface pointer, so callers have to test the
    // result before using it.
    EXPECT_FALSE(TextLayout::Build("", s).Render());
}

}  // namespace

#include "engine/io/Resources.h"

#include <filesystem>
#include <fstream>

namespace {

TEST(FontLibrary, LoadsFontsByResourcePath)
{
    namespace fs = std::filesystem;
    fs::path root = fs::path(THREEMATCH_TEST_OUT) / "font-resources";
    fs::create_directories(root / "New_Font");
    Font* system = FontLibrary::Instance().Family("Noto Sans");
    ASSERT_NE(system, nullptr);
    // The copy gets a new file name but keeps its inner data, which is why the family name below
    // is still "Noto Sans". Overwriting lets the test run again in the same output folder.
    fs::copy_file("/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", root / "New_Font" / "Round.ttf",
                  fs::copy_options::overwrite_existing);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the library tries to open it.
    std::ofstream(root / "New_Font" / "Broken.ttf") << "not a font";

    // The resource root is shared by the whole process, so the previous value is kept and put back
    // for whatever runs later.
    fs::path before = Resources::Root();
    Resources::SetRoot(root);
    FontLibrary& fonts = FontLibrary::Instance();
    Font* round = fonts.Resource("New_Font/Round");  // the extension is found
    ASSERT_NE(round, nullptr);
    EXPECT_EQ(round->FamilyName(), "Noto Sans");
    EXPECT_TRUE(round->HasGlyph('A'));
    EXPECT_EQ(fonts.Resource("New_Font/Round"), round);  // loaded once, then cached
    EXPECT_EQ(fonts.Resource("New_Font/Broken"), nullptr);
    EXPECT_EQ(fonts.Resource("New_Font/Missing"), nullptr);
    // A path that climbs out of the resource root gives null, as a missing or unreadable font
    // does.
    EXPECT_EQ(fonts.Resource("../outside"), nullptr);
    Resources::SetRoot(before);

    // A label font from a resource still falls back for scripts it lacks.
    TextLayoutSettings s;
    s.font = round;
    TextLayout layout = TextLayout::Build("A\uAC00", s);
    ASSERT_EQ(layout.Lines()[0].runs.size(), 2u);
    // Compares pointers because the name cannot tell them apart: the system font and the copied
    // one both report "Noto Sans". The root has changed back by now, so a loaded font must keep
    // working without it.
    EXPECT_EQ(layout.Lines()[0].runs[0].font, round);
    EXPECT_EQ(layout.Lines()[0].runs[1].font->FamilyName(), "Noto Sans CJK KR");
}

}  // namespace

namespace {

TEST(TextLayout, SizesAlternatingOnOneFaceStayTrue)
{
    // One face instance serves every size; each layout must still see its own size.
    const char* text = "Stage \uC2A4\uD14C\uC774\uC9C0";
    TextLayout small = TextLayout::Build(text, Settings(20));
    TextLayout large = TextLayout::Build(text, Settings(40));
    TextLayout again = TextLayout::Build(text, Settings(20));
    // Glyph advances and heights are rounded to whole pixels at each size, so doubling the size
    // doubles the measures only to within a few pixels.
    EXPECT_NEAR(large.Width(), 2 * small.Width(), 4);
    EXPECT_NEAR(large.Height(), 2 * small.Height(), 3);
    EXPECT_EQ(again.Width(), small.Width());
    EXPECT_EQ(again.Height(), small.Height());
    // The layout of size 20 was built after this one, so drawing has to select size 40 again and
    // not use whatever the face was last set to.
    SurfacePtr image = large.Render();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->h, large.Height());
}

}  // namespace

#include "tests/support/EngineHarness.h"

namespace {

TEST(FontLibrary, GameLabelFontsShipAsResources)
{
    EngineHarness h;  // reads resources from the build's resource folder
    Font* korean = FontLibrary::Instance().Resource("New_Font/ONE Mobile POP");
    Font* latin = FontLibrary::Instance().Resource("New_Font/FredokaOne-Regular");
    ASSERT_NE(korean, nullptr);
    ASSERT_NE(latin, nullptr);
    EXPECT_TRUE(korean->HasGlyph(U'\uAC8C'));
    EXPECT_TRUE(latin->HasGlyph('A'));
    // Bold was not asked for here, so the answer has to come from the font itself.
    EXPECT_TRUE(latin->IsBold());
}

}  // namespace
