/*
 * Tests how TableDataManager turns tables of lines split by '|' into rows, how its lookups answer
 * when something is missing, and how it stores the language. The fixture feeds its own manager
 * from a map of texts and collects log lines for Logged to search. Tests about archives create a
 * manager without a text source, which reads zip files below the scratch resource root. SetUp
 * changes process-wide settings such as the log sink, resource root and zip code, and TearDown
 * puts them back or clears them.
 */
#include "game/core/TableDataManager.h"

#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/ZipManager.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// lexically_normal folds the ".." parts by text alone, without looking at the disk.
const fs::path kShippedTables = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "tables").lexically_normal();

// A new fixture object is made for every test, so lines, texts and manager start out empty; the
// settings changed in SetUp are global and would outlast it without TearDown.
class TableDataManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder carries the test's name, so tests do not share files. It is emptied before
        // the run, not after, and its content can be inspected when a test fails.
        root = fs::path(THREEMATCH_TEST_OUT) /
               ("tables_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root);
        fs::create_directories(root / "res");
        // Has to be read before SetRoot, or TearDown would restore the scratch folder.
        previousRoot = engine::Resources::Root();
        engine::Resources::SetRoot(root / "res");
        // The code comes from the same password PackShippedTables zips with; if the two differed,
        // the packed tables could not be opened.
        DataManager::SetZipCode(ZipManager::PasswordCode(kPassword));
        for (auto level : {engine::Log::Level::Info, engine::Log::Level::Warning, engine::Log::Level::Error})
            engine::Log::SetEnabled(level, true);
        // The sink keeps a pointer to this fixture, so TearDown must remove it before the fixture
        // is destroyed. The levels and the Debug switches are turned on so that the expected
        // messages reach it.
        engine::Log::SetSink([this](engine::Log::Level, const std::string& line) { lines.push_back(line); });
        Util::Debug::bLog = Util::Debug::bLogWarning = Util::Debug::bLogError = true;
        // The map is searched at each load, so a test may fill or change texts after SetUp. A path
        // without an entry gives no value, which stands for a missing table.
        manager.SetTextSource([this](const std::string& path) -> std::optional<std::string> {
            auto found = texts.find(path);
            if (found == texts.end())
                return std::nullopt;
            return found->second;
        });
    }

    void TearDown() override
    {
        Util::Debug::bLog = Util::Debug::bLogWarning = Util::Debug::bLogError = false;
        engine::Log::SetSink({});
        engine::Log::ResetSwitches();
        engine::Resources::SetRoot(previousRoot);
        DataManager::SetZipCode(std::nullopt);
        // The language test installs a callback that refers to a local vector, which must not be
        // called after that test has ended.
        TableDataManager::RightToLeftChanged = nullptr;
    }

    // Searches all lines collected since the list was last cleared. Tests that must tie a message
    // to one step clear lines first.
    bool Logged(const std::string& part) const
    {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    // A text record whose every language column names the id and the language code.
    static std::string TextRow(int id, const std::string& tag = "")
    {
        // The result has one column for the id and one for each language, without a line end:
        // TextRow(1, " again") holds "en 1 again" in the English column. Callers add the line
        // break they want to test.
        std::string row = std::to_string(id);
        for (std::string_view code : TableDataManager::LanguageCodes)
            row += "|" + std::string(code) + " " + std::to_string(id) + tag;
        return row;
    }

    // Zips every shipped table into the scratch resource folder, as the build does.
    void PackShippedTables()
    {
        for (const auto& entry : fs::directory_iterator(kShippedTables)) {
            // Files with other extensions in the folder are not tables and would be packed for
            // nothing.
            if (entry.path().extension() != ".txt")
                continue;
            // The ASSERT macros leave only this helper when they fail; the calling test carries on
            // with the tables packed so far.
            auto text = engine::Files::ReadBytes(entry.path());
            ASSERT_TRUE(text) << entry.path();
            auto archive = engine::Zip::WriteSingle(entry.path().filename().string(), *text, kPassword);
            ASSERT_TRUE(archive);
            fs::create_directories(root / "res" / "Table");
            // The archive is stored without an extension because tables are asked for that way:
            // Text.txt becomes Table/Text, while the entry inside keeps its full file name.
            ASSERT_TRUE(engine::Files::WriteBytes(root / "res" / "Table" / entry.path().stem(), *archive));
        }
    }

    // Works on the fixture's manager, so the tables come from texts and not from the resource
    // folder.
    void LoadAll()
    {
        manager.Load_LocalizingTable();
        manager.Load_GoldBox();
        manager.Load_Shop();
        manager.Load_DailyReward();
        manager.Load_BuyGold();
        manager.Load_Achivement();
        manager.Load_FreeCoinReward();
        manager.Load_FreeBoxReward();
    }

    // Used in SetUp for the zip code and in PackShippedTables for writing; both must see the same
    // value.
    static inline const std::string kPassword = "table test";
    fs::path root;
    fs::path previousRoot;
    std::vector<std::string> lines;
    std::map<std::string, std::string> texts;
    TableDataManager manager;
};

TEST_F(TableDataManagerTest, TextLookupFollowsTheLanguageAndMarksWhatIsMissing)
{
    // Before any table is loaded the answer differs from the one for an unknown id, "NULL Data",
    // checked below.
    EXPECT_EQ(manager.GetLocalizeText(1), "NULL Not Load");

    texts["Table/Text"] = TextRow(1) + "\n" + TextRow(2) + "\n" + TextRow(1, " again") + "\n";
    manager.Load_LocalizingTable();
    // English is in force until a language is set.
    EXPECT_EQ(manager.GetLocalizeText(2), "en 2");
    // The first row with an id wins over a later duplicate.
    EXPECT_EQ(manager.GetLocalizeText(1), "en 1");
    manager.SetCurrentLanguage(TableDataManager::Language::HI);
    EXPECT_EQ(manager.GetLocalizeText(1), "hi 1");
    manager.SetCurrentLanguage(TableDataManager::Language::RO);
    EXPECT_EQ(manager.GetLocalizeText(2), "ro 2");

    // The table is loaded but has no id 7, which gives a marker text and a log line instead of a
    // failure.
    EXPECT_EQ(manager.GetLocalizeText(7), "NULL Data");
    EXPECT_TRUE(Logged("7 : Localizing Data NULL"));

    // Reloading replaces the texts instead of adding to them.
    texts["Table/Text"] = TextRow(9) + "\n";
    // Only id 9 may remain; if rows were added to the old ones the size would be 3.
    manager.Load_LocalizingTable();
    EXPECT_EQ(manager.m_LocalizingData.size(), 1u);
}

TEST_F(TableDataManagerTest, TableFailingPartWayKeepsEarlierRowsAndLogsTheRecord)
{
    struct Case {
        const char* path;
        std::string text;
        std::function<void(TableDataManager&)> load;
        // The row count is read through a function because each table is kept in a different
        // member.
        std::function<std::size_t(const TableDataManager&)> rows;
        std::size_t kept;
        const char* logged;
    };
    // Records are counted from 0, and loading stops at the first bad one. In the Text case records
    // 0 and 1 are kept, record 2 has too few columns, and the sound record after it is not read,
    // so 2 rows remain. The other cases fail at record 1, through a word where a number belongs
    // or, for the store, 4 columns instead of 13. Both kinds of line end occur.
    const Case cases[] = {
        {"Table/Text", TextRow(1) + "\r\n" + TextRow(2) + "\r\n3|only|two\r\n" + TextRow(4) + "\r\n",
         [](TableDataManager& m) { m.Load_LocalizingTable(); },
         [](const TableDataManager& m) { return m.m_LocalizingData.size(); }, 2, "Error :2  Load_LocalizingTable: "},
        {"Table/8_buyprice", "0|none|0|0\r\n1|continue|1|six hundred\r\n2|continue|2|900\r\n",
         [](TableDataManager& m) { m.Load_BuyGold(); },
         [](const TableDataManager& m) { return m.m_buyprice.size(); }, 1, "Load_BuyGold error: record 1"},
        {"Table/5_store", "0|-1|-|0|0|0|0|0|0|0|0|0|0\n1|0|$0.99|1000\n",
         [](TableDataManager& m) { m.Load_Shop(); }, [](const TableDataManager& m) { return m.m_ShopList.size(); }, 1,
         "Load_Shop: record 1"},
        {"Table/13_freeBox", "0|0|gold_01|100|30|30\n1|1|item_01|1|x|15\n",
         [](TableDataManager& m) { m.Load_FreeBoxReward(); },
         [](const TableDataManager& m) { return m.m_FreeBoxlist.size(); }, 1, "Load_cp error: record 1"},
        {"Table/9_gpgs", "0|20\n1|thirty\n",
         [](TableDataManager& m) { m.Load_Achivement(); },
         [](const TableDataManager& m) { return m.m_achivement.size(); }, 1, "Load_Achivement error: record 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A new manager for each case, with a source that answers only for the table under test.
        TableDataManager fresh;
        fresh.SetTextSource([&c](const std::string& path) -> std::optional<std::string> {
            return path == c.path ? std::optional<std::string>(c.text) : std::nullopt;
        });
        // Cleared so that the message found below comes from this case.
        lines.clear();
        c.load(fresh);
        EXPECT_EQ(c.rows(fresh), c.kept);
        EXPECT_TRUE(Logged(c.logged));
    }
}

TEST_F(TableDataManagerTest, MissingTablesStayEmptyAndReadsPastTheEndGiveNone)
{
    // The text map is still empty, so every load finds its table missing; that must be logged and
    // leave the lookups without rows.
    LoadAll();
    EXPECT_TRUE(Logged("Table/Text is missing"));
    EXPECT_TRUE(Logged("Table/8_buyprice is missing"));
    // A load that found no table leaves the same answer as no load at all.
    EXPECT_EQ(manager.GetLocalizeText(0), "NULL Not Load");
    EXPECT_EQ(manager.GetBuyPrice(1), nullptr);
    EXPECT_EQ(manager.GetAchivements(0), nullptr);

    texts["Table/8_buyprice"] = "0|none|0|0\n1|continue|1|600\n2|continue|2|900\n";
    manager.Load_BuyGold();
    // Ends the test here if the row is absent, since the next line reads through the pointer.
    ASSERT_NE(manager.GetBuyPrice(2), nullptr);
    EXPECT_EQ(manager.GetBuyPrice(2)->buyprice, 900);
    lines.clear();
    // Positions count from 0, so 3 is the first one past a table of three rows. Reads outside the
    // range on either side give null, and the log names the position and the size.
    EXPECT_EQ(manager.GetBuyPrice(3), nullptr);
    EXPECT_EQ(manager.GetBuyPrice(-1), nullptr);
    EXPECT_TRUE(Logged("no row at position 3 of 3"));
    EXPECT_EQ(manager.GetShop(11), nullptr);
    EXPECT_EQ(manager.GetFreeReward(0), nullptr);
}

TEST_F(TableDataManagerTest, ResourcesThatAreMissingOrDamagedGiveNoText)
{
    // Has no text source, unlike the fixture's manager, so it goes to the resource folder.
    TableDataManager fromResources;
    EXPECT_EQ(fromResources.LoadFromResourceZip("Table/Text"), std::nullopt);
    fs::create_directories(root / "res" / "Table");
    // The file exists but is no archive, which is a different failure from the missing file above
    // and has its own message.
    ASSERT_TRUE(engine::Files::WriteBytes(root / "res" / "Table" / "Text", "not a zip"));
    EXPECT_EQ(fromResources.LoadFromResourceZip("Table/Text"), std::nullopt);
    EXPECT_TRUE(Logged("cannot open the archive of Table/Text"));
    fromResources.Load_LocalizingTable();
    EXPECT_EQ(fromResources.GetLocalizeText(0), "NULL Not Load");
}

TEST_F(TableDataManagerTest, AchievementRowsGroupByFamilyInFileOrder)
{
    // The first column is the family and the second the threshold; the rows of one family keep
    // their order from the file.
    texts["Table/9_gpgs"] = "0|10\n0|50\n1|30\n";
    manager.Load_Achivement();
    const auto* stages = manager.GetAchivements(0);
    const auto* stars = manager.GetAchivements(1);
    ASSERT_NE(stages, nullptr);
    ASSERT_NE(stars, nullptr);
    ASSERT_EQ(stages->size(), 2u);
    EXPECT_EQ((*stages)[0].value, 10);
    EXPECT_EQ((*stages)[1].value, 50);
    ASSERT_EQ(stars->size(), 1u);
    EXPECT_EQ((*stars)[0].value, 30);
    // A family without rows gives null, not an empty list, so callers have to test the pointer.
    EXPECT_EQ(manager.GetAchivements(2), nullptr);
}

TEST_F(TableDataManagerTest, LanguageCodeSetsAndStoresTheLanguage)
{
    // The store is global and must be open before a language is saved. Its file lies in the
    // scratch folder, and the test closes it again with Shutdown at the end.
    SecurityPlayerPrefs::Init(SecurityPlayerPrefs::Secrets{"key pass", "value pass", "salt"}, root / "store.prefs");
    std::vector<bool> rightToLeft;
    TableDataManager::RightToLeftChanged = [&](bool on) { rightToLeft.push_back(on); };

    manager.LocalTextSetting("fr");
    EXPECT_EQ(manager.CurrentLanguage(), TableDataManager::Language::FR);
    // The fallback of -1 tells a missing entry from a stored one.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 10);

    // Codes are matched exactly, so the upper-case "FR" is as unknown as "xx" or an empty text.
    // The language in force stays as it was.
    for (const char* unknown : {"xx", "FR", ""}) {
        manager.LocalTextSetting(unknown);
        EXPECT_EQ(manager.CurrentLanguage(), TableDataManager::Language::FR) << unknown;
    }
    // After an unknown code the stored value must belong to the language in force, KO with number
    // 0, and not to the earlier FR with number 10.
    manager.SetCurrentLanguage(TableDataManager::Language::KO);
    manager.LocalTextSetting("nope");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 0);

    manager.LocalTextSetting("ar");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), 6);
    manager.LocalTextSetting("zh_tw");
    EXPECT_EQ(manager.CurrentLanguage(), TableDataManager::Language::ZH_TW);
    // Only Arabic reports true. Six calls precede it but just two reports do, so not every call
    // leads to one; the language after Arabic switches the direction back.
    EXPECT_EQ(rightToLeft, (std::vector<bool>{false, false, true, false}));
    SecurityPlayerPrefs::Shutdown();
}

TEST_F(TableDataManagerTest, ShippedTablesAnswerTheLookupsTheScreensMake)
{
    // Must run before the loads, as the manager below reads the archives it writes.
    PackShippedTables();
    TableDataManager shipped;
    lines.clear();
    shipped.Load_LocalizingTable();
    shipped.Load_GoldBox();
    shipped.Load_Shop();
    shipped.Load_DailyReward();
    shipped.Load_BuyGold();
    shipped.Load_Achivement();
    shipped.Load_FreeCoinReward();
    shipped.Load_FreeBoxReward();
    // Loading the shipped tables must not log a single line. lines.front() is evaluated only when
    // the check fails, so it is not reached with an empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();

    EXPECT_EQ(shipped.GetLocalizeText(129), "Shop");
    shipped.LocalTextSetting("ko");
    EXPECT_EQ(shipped.GetLocalizeText(129), "상점");

    // Continue prices at 1-3 (each dearer), booster prices at 4-6, star coins at 7-9.
    for (int position = 1; position <= 9; ++position) {
        const BuyPrice* price = shipped.GetBuyPrice(position);
        ASSERT_NE(price, nullptr) << position;
        EXPECT_GT(price->buyprice, 0) << position;
    }
    // The three rows were found non-null in the loop above, which is why they are read directly
    // here.
    EXPECT_LT(shipped.GetBuyPrice(1)->buyprice, shipped.GetBuyPrice(2)->buyprice);
    EXPECT_LT(shipped.GetBuyPrice(2)->buyprice, shipped.GetBuyPrice(3)->buyprice);

    // Each store product grants its own row.
    const std::pair<ProductKind, int> grants[] = {
        {ProductKind::gold_1, 1}, {ProductKind::gold_2, 2},   {ProductKind::gold_3, 3},
        {ProductKind::gold_4, 4}, {ProductKind::gold_5, 5},   {ProductKind::gold_6, 6},
        {ProductKind::pack_1, 8}, {ProductKind::pack_2, 9},   {ProductKind::pack_3, 10},
        {ProductKind::free_ads, 7}, {ProductKind::coin_box, 11},
    };
    // Rows do not follow the order of the kinds: free_ads is row 7, ahead of pack_1 in row 8. The
    // index column must also equal the row's position, because GetShop looks up by position.
    for (auto [kind, row] : grants) {
        const ShopList* shop = shipped.GetShop(row);
        ASSERT_NE(shop, nullptr) << row;
        EXPECT_EQ(shop->productkind, static_cast<int>(kind)) << row;
        EXPECT_EQ(shop->index, row) << row;
    }
    // A sale type outside 0 to 3 keeps a row off the list. Neither row may hold goods of its own,
    // although row 11 belongs to coin_box.
    for (int hidden : {0, 11}) {
        const ShopList* shop = shipped.GetShop(hidden);
        EXPECT_TRUE(shop->saletype < 0 || shop->saletype > 3) << "row " << hidden << " must not be listed";
        EXPECT_EQ(shop->gold + shop->item1 + shop->item2 + shop->item3, 0) << hidden;
    }
    EXPECT_EQ(shipped.GetShop(7)->saletype, 3);
    // Row 11 is the last one, so the table has exactly 12 rows.
    EXPECT_EQ(shipped.GetShop(12), nullptr);

    // Thresholds of the achievements, one row per achievement, in unlock order.
    const std::map<int, std::vector<int>> families = {
        {0, {20, 50, 100, 150, 200, 250, 300}},
        {1, {30, 50, 100, 150, 200, 300, 400, 500, 600}},
        {2, {5, 7, 9, 12, 15}},
        {3, {5000, 10000, 15000, 20000, 25000, 30000, 40000, 50000}},
    };
    for (const auto& [family, thresholds] : families) {
        const auto* rows = shipped.GetAchivements(family);
        ASSERT_NE(rows, nullptr) << family;
        std::vector<int> values;
        for (const GPGSAchivement& row : *rows)
            values.push_back(row.value);
        // Comparing whole lists fixes the number of rows and their order as well as the values.
        EXPECT_EQ(values, thresholds) << family;
    }

    // The shop's free reward is row 0; boosters name their slot 1-3 in kind.
    ASSERT_NE(shipped.GetFreeReward(0), nullptr);
    EXPECT_GT(shipped.GetFreeReward(0)->reward, 0);
    for (const FreeReward& row : shipped.m_FreeRewardlist) {
        EXPECT_TRUE(row.type == 0 || row.type == 1) << row.index;
        if (row.type == 1) {
            EXPECT_TRUE(row.kind >= 1 && row.kind <= 3) << row.index;
        }
    }

    int weights = 0;
    for (const FreeBox& row : shipped.m_FreeBoxlist) {
        weights += row.rate1;
        EXPECT_GT(row.reward, 0) << row.index;
        // In these rows kind is a text with the slot number in it: "item_01" leaves the digits
        // "01", which stoi reads as 1. An empty result is ruled out first, because stoi throws on
        // it.
        if (row.type == 1) {
            std::string digits;
            std::copy_if(row.kind.begin(), row.kind.end(), std::back_inserter(digits),
                         [](char c) { return c >= '0' && c <= '9'; });
            ASSERT_FALSE(digits.empty()) << row.kind;
            EXPECT_TRUE(std::stoi(digits) >= 1 && std::stoi(digits) <= 3) << row.kind;
        }
    }
    // At least one row must carry weight.
    EXPECT_GT(weights, 0);

    for (const DailyReward& row : shipped.m_DailyReward) {
        EXPECT_GT(row.gold, 0) << row.index;
        if (row.type == 1) {
            // The reward counts from 0 here, unlike the slots 1 to 3 in the free rewards.
            EXPECT_TRUE(row.reward >= 0 && row.reward <= 2) << row.index;
        }
    }

    int lastStage = 0;
    for (const GoldBoxStage& row : shipped.m_GoldBoxStage) {
        // Strictly greater, so stages must rise from above 0 and a repeated stage fails.
        EXPECT_GT(row.stage, lastStage);
        EXPECT_LE(row.stage, 300);
        lastStage = row.stage;
    }
}

} // namespace
