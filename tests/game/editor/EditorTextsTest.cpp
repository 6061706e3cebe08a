/*
 * Checks the names the editor shows for pieces and cells against the shipped localisation table. A
 * fixture points the resource root at the shipped files, loads the table and restores root and
 * language afterwards. One half compares chosen names with exact translations; the other sweeps
 * the languages for untranslated, missing or duplicate names.
 */
#include "tests/support/EngineHarness.h"

#include "game/core/TableDataManager.h"
#include "game/editor/EditorTexts.h"

#include "engine/io/EnumNames.h"
#include "engine/io/Resources.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace {

// The shipped texts in a language for the test's length.
struct ShippedTexts {
    EngineHarness harness;
    // Initialised before the constructor body runs, so it holds the root as it was before the
    // switch.
    std::filesystem::path previous = engine::Resources::Root();
    ShippedTexts()
    {
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        TableDataManager::Instance().Load_LocalizingTable();
    }
    ~ShippedTexts()
    {
        // The table manager is a shared instance that outlives the fixture, so the language set by
        // a test would otherwise carry over.
        TableDataManager::Instance().SetCurrentLanguage(Language::EN);
        engine::Resources::SetRoot(previous);
    }
};

} // namespace

// The stage summary names pieces and cells in the designer's language: variants keep their tag,
// spawners list what they drop.
TEST(EditorTexts, NamesPiecesAndCellsInTheCurrentLanguage)
{
    ShippedTexts texts;
    struct Row {
        Language language;
        std::string name;
        std::string expected;
    };
    TableDataManager& tables = TableDataManager::Instance();
    // The current language is global, so it is set right before each lookup. The names are fetched
    // while the rows are built; by the time the loop compares them, the language is already RU.
    auto in = [&](Language language, auto kind) {
        tables.SetCurrentLanguage(language);
        return EditorTexts::Name(kind);
    };
    const Row rows[] = {
        {Language::KO, in(Language::KO, ItemType::Donut), "도넛"},
        {Language::EN, in(Language::EN, PanelType::Cake_B), "Cake B"},
        {Language::JA, in(Language::JA, ItemType::Misson_Food3), "食べ物 3"},
        {Language::EN, in(Language::EN, PanelType::Creator_Key_TimeBomb), "Spawner: Key + Time bomb"},
        {Language::AR, in(Language::AR, PanelType::Creator_Food_Sprial), "مولّد: طعام + دوامة"},
        {Language::RU, in(Language::RU, PanelType::JewelTree_D), "Самоцветное дерево D"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.name, row.expected);

    // Every kind the summary can list has a name of its own in every language; in a language
    // written without Latin letters the code's name would show.
    const std::set<Language> nonLatin = {Language::KO, Language::JA, Language::ZH_TW, Language::ZH_CN, Language::HI,
        Language::AR, Language::RU, Language::TH, Language::UK};
    const std::set<ItemType> unnamedPieces = {ItemType::None, ItemType::Normal, ItemType::CondItem_Last};
    for (std::size_t language = 0; language < TableDataManager::LanguageCodes.size(); ++language) {
        // The index into LanguageCodes doubles as the Language value, so both must keep the same
        // order.
        tables.SetCurrentLanguage(static_cast<Language>(language));
        const std::string code(TableDataManager::LanguageCodes[language]);
        const bool latin = !nonLatin.count(static_cast<Language>(language));
        // One set per language serves both pieces and panels, so a piece and a panel sharing a
        // name fail too.
        std::set<std::string> names;
        auto check = [&](const std::string& name, std::string_view codeName) {
            // With Latin letters a proper name may equal the code's name, so that check would give
            // false alarms there.
            if (!latin) {
                EXPECT_NE(name, std::string(codeName)) << code;
            }
            // Searching backwards from position 0 matches only at the start: a name beginning with
            // NULL gives 0, others npos.
            EXPECT_EQ(name.rfind("NULL", 0), std::string::npos) << code << " " << name;
            EXPECT_TRUE(names.insert(name).second) << code << " two kinds are called " << name;
        };
        for (ItemType kind : engine::EnumValues<ItemType>())
            if (!unnamedPieces.count(kind))
                check(EditorTexts::Name(kind), engine::EnumName(kind).value_or(""));
        for (PanelType kind : engine::EnumValues<PanelType>())
            if (kind != PanelType::Default_Full)
                check(EditorTexts::Name(kind), engine::EnumName(kind).value_or(""));
    }
}
