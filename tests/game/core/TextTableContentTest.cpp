/*
 * Reads the text table from the assets folder and checks its content rather than the reader. One
 * test compares its ids with the list of required ones, the other goes through every row in all 21
 * languages looking for empty, placeholder, untranslated or wrongly scripted texts. Both load the
 * table afresh through the same helper, and the constants above it hold the exceptions that the
 * translation check allows.
 */
#include "game/core/LocalizingT.h"
#include "game/core/TableDataManager.h"
#include "game/core/TableReader.h"

#include "engine/io/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Language = TableDataManager::Language;

// Every text id the screens, windows, notices and notifications ask for.
const int kRequiredIds[] = {
    0,   1,   2,   3,   5,   6,   7,   8,   9,   10,  17,  18,  19,  21,  23,  25,  26,  27,  28,  29,
    30,  34,  35,  36,  37,  38,  39,  40,  41,  42,  43,  44,  45,  46,  47,  48,  49,  50,  54,  55,
    91,  92,  93,  119, 129, 150, 151, 152, 153, 184, 185, 186, 187, 188, 190, 191, 192, 193, 194, 195,
    196, 199, 204, 223, 239, 240, 241, 242, 243, 250, 251, 252, 271, 272, 288, 289,
    1100, 1101, 1102, 1103, 1104, 16, 2250,
    // The editor's names of pieces and cells.
    2251, 2252, 2253, 2254, 2255, 2256, 2257, 2258, 2259, 2260, 2261, 2262, 2263, 2264, 2265, 2266, 2267, 2268,
    2269, 2270, 2271, 2272, 2273, 2274, 2275, 2276, 2277, 2278, 2279, 2280, 2281, 2282, 2283, 2284, 2285, 2286,
    2287, 2288, 2289, 2290, 2291, 2292,
};

// Texts that are rightly spelled as in English in that language.
const std::set<std::pair<int, Language>> kSameAsEnglish = {
    {11, Language::JA},  {11, Language::PL},  {24, Language::FR},  {39, Language::DE},
    {39, Language::ID},  {42, Language::DE},  {42, Language::FR},  {48, Language::DE},
    {54, Language::DE},  {54, Language::FR},  {56, Language::FR},  {129, Language::DE},
    {1721, Language::FR}, {2257, Language::DE}, {2258, Language::ID}, {2271, Language::DE},
    {2271, Language::IT}, {2276, Language::DE}, {2279, Language::IT},
};

// The language choices: each names a language in that language, the same in every column.
constexpr int kFirstLanguageName = 1700;
// Both ends are included, giving 21 rows, one for each language. A row's id less
// kFirstLanguageName is the number of the language it names, so 1720 names language 20.
constexpr int kLastLanguageName = 1720;

// An unreadable file gives no rows and complete stays false. A bad record also leaves complete
// false, but the rows before it are returned.
std::vector<LocalizingT> ShippedTexts(bool& complete)
{
    const fs::path path =
        (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "tables" / "Text.txt").lexically_normal();
    std::vector<LocalizingT> rows;
    std::optional<std::string> text = engine::Files::ReadText(path);
    complete = false;
    if (!text)
        return rows;
    auto fault = TableReader::Read<LocalizingT>(*text, [&](LocalizingT row) { rows.push_back(std::move(row)); });
    // An empty record ends the table without a fault, so a blank line in the middle would cut off
    // the rest unnoticed if only the fault were looked at.
    complete = !fault && !TableReader::HasRecordsAfterEnd(*text);
    return rows;
}

// The code points of a UTF-8 text.
std::vector<char32_t> CodePoints(const std::string& text)
{
    // Expects well-formed UTF-8, since the bytes are not validated. The lead byte gives the number
    // of bytes that follow, and the shifted mask keeps its payload bits. For EA B0 80, extra is 2
    // and the mask 0x0F, so point goes from 0xA to 0x2B0 to 0xAC00.
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < text.size();) {
        unsigned char lead = static_cast<unsigned char>(text[i]);
        int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t point = extra == 0 ? lead : lead & (0x3F >> extra);
        // A sequence cut off by the end of the text is decoded from the bytes there are, without
        // reading past the end.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return points;
}

// Whether the text has a letter of the script its language is written in.
bool WrittenInItsScript(Language language, const std::string& text)
{
    auto any = [&](char32_t from, char32_t to) {
        auto points = CodePoints(text);
        return std::any_of(points.begin(), points.end(), [&](char32_t c) { return c >= from && c <= to; });
    };
    // One matching letter is enough, so a text that mixes in Latin words or digits still passes,
    // while one of digits alone fails in every language. Languages that share a range, such as the
    // two Chinese ones or Russian and Ukrainian, are not told apart.
    switch (language) {
    case Language::KO: return any(0xAC00, 0xD7A3);
    case Language::JA: return any(0x3040, 0x30FF) || any(0x4E00, 0x9FFF);
    case Language::ZH_TW:
    case Language::ZH_CN: return any(0x4E00, 0x9FFF);
    case Language::HI: return any(0x0900, 0x097F);
    case Language::AR: return any(0x0600, 0x06FF);
    case Language::RU:
    case Language::UK: return any(0x0400, 0x04FF);
    case Language::TH: return any(0x0E00, 0x0E7F);
    default: return any('A', 'Z') || any('a', 'z');
    }
}

TEST(TextTableContentTest, EveryTextIdTheGameAsksForIsThereOnce)
{
    bool complete = false;
    std::vector<LocalizingT> rows = ShippedTexts(complete);
    // Checked first because a table cut short would otherwise show up as a long list of missing
    // ids.
    ASSERT_TRUE(complete) << "the text table does not read to its end";
    std::set<int> ids;
    for (const LocalizingT& row : rows)
        EXPECT_TRUE(ids.insert(row.index).second) << "id " << row.index << " appears twice";
    for (int id : kRequiredIds)
        EXPECT_TRUE(ids.count(id)) << "id " << id << " is missing";
}

TEST(TextTableContentTest, EveryLanguageHasARealTranslation)
{
    bool complete = false;
    std::vector<LocalizingT> rows = ShippedTexts(complete);
    // Without rows the loop below would check nothing and the test would pass.
    ASSERT_FALSE(rows.empty());
    const char* markers[] = {"TODO", "???", "TBD", "FIXME", "NULL", "lorem"};
    for (const LocalizingT& row : rows) {
        for (int number = 0; number < 21; ++number) {
            auto language = static_cast<Language>(number);
            const std::string& text = row.Text(language);
            std::string where = "id " + std::to_string(row.index) + " " +
                                std::string(TableDataManager::LanguageCodes[static_cast<std::size_t>(number)]);
            // This has to end the test on an empty text, because front() on the next line needs at
            // least one character.
            ASSERT_FALSE(text.empty()) << where;
            EXPECT_NE(text.front(), ' ') << where;
            for (const char* marker : markers)
                EXPECT_EQ(text.find(marker), std::string::npos) << where << ": " << text;
            // A language name must be the same in every column, so each column is compared with
            // that of the named language, and the script checked is that language's. The
            // comparison with English is skipped, as these rows match it by design.
            if (row.index >= kFirstLanguageName && row.index <= kLastLanguageName) {
                auto named = static_cast<Language>(row.index - kFirstLanguageName);
                EXPECT_EQ(text, row.Text(named)) << where;
                EXPECT_TRUE(WrittenInItsScript(named, text)) << where << ": " << text;
                continue;
            }
            // The exceptions are held to their word: once a listed text differs from the English
            // one, the test fails until its entry is removed.
            if (kSameAsEnglish.count({row.index, language})) {
                EXPECT_EQ(text, row.en) << where << " is no longer spelled as in English";
                continue;
            }
            EXPECT_TRUE(WrittenInItsScript(language, text)) << where << ": " << text;
            if (language != Language::EN) {
                EXPECT_NE(text, row.en) << where << " is the English text";
            }
        }
    }
}

} // namespace
