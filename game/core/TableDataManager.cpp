/*
 * Loads the game's tables into vectors of rows and answers lookups by position, id or achievement
 * type. A loader gets its text through TableText, from the source that was set or else from a
 * zipped resource, and ReadTable turns the records into rows and logs what goes wrong. A load that
 * fails does not stop the caller: the table is left empty or holds the rows read before the bad
 * record. Lookups hand out pointers into the stored vectors, so reading a table again makes its
 * earlier pointers invalid.
 */
#include "game/core/TableDataManager.h"

#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableReader.h"

#include "engine/io/Resources.h"

namespace {

// Resource path of a table and the words its load failure is logged under.
struct TableName {
    const char* path;
    const char* failure;
};

constexpr TableName TextTable{"Table/Text", "Load_LocalizingTable"};
constexpr TableName GoldBoxTable{"Table/2_goldbox", "Load_GoldBox"};
constexpr TableName ShopTable{"Table/5_store", "Load_Shop"};
constexpr TableName DailyRewardTable{"Table/4_daily_reward", "Load_DailyReward"};
constexpr TableName BuyPriceTable{"Table/8_buyprice", "Load_BuyGold error"};
constexpr TableName AchievementTable{"Table/9_gpgs", "Load_Achivement error"};
constexpr TableName FreeCoinTable{"Table/11_freecoin", "Load_cp error"};
constexpr TableName FreeBoxTable{"Table/13_freeBox", "Load_cp error"};

// The error line of a bad record: the table's failure text, then where and why.
std::string FaultLine(const std::string& failure, const TableReader::Fault& fault)
{
    // Records count from 0, so a bad fourth shop row logs as "Load_Shop: record 3: " followed by
    // the reason.
    return failure + ": record " + std::to_string(fault.record) + ": " + fault.message;
}

// Reads one table into rows through add; a bad record stops it and is logged by its fault line.
template <typename Row, typename Add, typename Describe>
void ReadTable(const std::optional<std::string>& text, const std::string& path, Describe&& describe, Add&& add)
{
    // A missing table is logged as plain information and add is not called, whereas a table
    // without rows or with a bad record is logged as an error.
    if (!text) {
        Util::Debug::Log(path + " is missing; the table stays empty");
        return;
    }
    // Emptiness is tested first because Read finds no fault in a text without records and would
    // pass it as a good table. The chain logs one message at most, so a bad record hides the
    // warning about rows after a gap.
    if (TableReader::Records(*text).empty())
        Util::Debug::LogError(path + " has no rows; the table stays empty");
    else if (auto fault = TableReader::Read<Row>(*text, add))
        Util::Debug::LogError(describe(*fault));
    else if (TableReader::HasRecordsAfterEnd(*text))
        Util::Debug::LogWarning(path + ": rows after an empty line are ignored");
}

// The list is emptied before the text is looked at, so reading again with the text missing leaves
// no old rows behind.
template <typename Row>
void ReadList(const std::optional<std::string>& text, const TableName& table, std::vector<Row>& list)
{
    // A table read again replaces its rows; appending would double every shop row and price.
    list.clear();
    // Both lambdas capture by reference, which holds because ReadTable calls them before it
    // returns and keeps neither.
    ReadTable<Row>(
        text, table.path, [&table](const TableReader::Fault& fault) { return FaultLine(table.failure, fault); },
        [&list](Row row) { list.push_back(std::move(row)); });
}

// Turns a position into a pointer to the row, or into nullptr with an error line. With 5 rows,
// positions 0 to 4 give a row, while 5 and -1 give none.
template <typename Row>
const Row* RowAt(const std::vector<Row>& list, int position, const TableName& table)
{
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        Util::Debug::LogError(std::string(table.path) + ": no row at position " + std::to_string(position) + " of " +
                              std::to_string(list.size()));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(position)];
}

} // namespace

void TableDataManager::SetCurrentLanguage(Language language)
{
    m_currentLanguage = language;
    // The handler may be unset. It is told on each set, even when the language stays the same, and
    // m_currentLanguage already holds the new value by then.
    if (RightToLeftChanged)
        RightToLeftChanged(language == Language::AR);
}

// Reads the packed bytes first and unpacks them second, each step with its own size limit from
// DataManager.
std::optional<std::string> TableDataManager::LoadFromResourceZip(const std::string& path) const
{
    // A missing table is reported by its loader, which knows what stays empty.
    std::optional<std::string> bytes = engine::Resources::ReadBytes(path, DataManager::MaxArchiveBytes);
    if (!bytes)
        return std::nullopt;
    return DataManager::UnzipResource(path, *bytes, DataManager::MaxTableBytes);
}

std::optional<std::string> TableDataManager::TableText(const std::string& path) const
{
    // A source that was set replaces the resources entirely: when it yields none, the resource is
    // not tried.
    return m_textSource ? m_textSource(path) : LoadFromResourceZip(path);
}

void TableDataManager::Load_LocalizingTable()
{
    m_LocalizingData.clear();
    ReadTable<LocalizingT>(
        TableText(TextTable.path), TextTable.path,
        [](const TableReader::Fault& fault) {
            // Texts have their own log format: a fault at record 7 starts with "Error :7
            // Load_LocalizingTable: ".
            return "Error :" + std::to_string(fault.record) + "  " + std::string(TextTable.failure) + ": " + fault.message;
        },
        [this](LocalizingT row) { m_LocalizingData.push_back(std::move(row)); });
}

void TableDataManager::Load_GoldBox()
{
    ReadList(TableText(GoldBoxTable.path), GoldBoxTable, m_GoldBoxStage);
}

void TableDataManager::Load_Shop()
{
    ReadList(TableText(ShopTable.path), ShopTable, m_ShopList);
}

void TableDataManager::Load_DailyReward()
{
    ReadList(TableText(DailyRewardTable.path), DailyRewardTable, m_DailyReward);
}

void TableDataManager::Load_BuyGold()
{
    ReadList(TableText(BuyPriceTable.path), BuyPriceTable, m_buyprice);
}

void TableDataManager::Load_Achivement()
{
    // Rows are grouped by type as they arrive and keep file order within the group, so
    // GetAchivements can hand out one family as a ready list.
    ReadTable<GPGSAchivement>(
        TableText(AchievementTable.path), AchievementTable.path,
        [](const TableReader::Fault& fault) { return FaultLine(AchievementTable.failure, fault); },
        [this](GPGSAchivement row) { m_achivement[row.type].push_back(row); });
}

void TableDataManager::Load_FreeCoinReward()
{
    ReadList(TableText(FreeCoinTable.path), FreeCoinTable, m_FreeRewardlist);
}

void TableDataManager::Load_FreeBoxReward()
{
    ReadList(TableText(FreeBoxTable.path), FreeBoxTable, m_FreeBoxlist);
}

// The position of the code in LanguageCodes is the language number, so "ja" at position 2 becomes
// language 2. An unknown code changes nothing, yet the current number is still written.
void TableDataManager::LocalTextSetting(const std::string& code)
{
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
        if (LanguageCodes[i] == code) {
            SetCurrentLanguage(static_cast<Language>(i));
            break;
        }
    }
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, static_cast<int>(m_currentLanguage));
}

// Searches from the front, so the first row wins if an id occurs twice. The two marker texts tell
// an unloaded table from an unknown id, and only the unknown id is logged.
std::string TableDataManager::GetLocalizeText(int nIndex) const
{
    if (m_LocalizingData.empty())
        return "NULL Not Load";
    for (const LocalizingT& row : m_LocalizingData) {
        if (row.index == nIndex)
            return row.Text(m_currentLanguage);
    }
    Util::Debug::LogError(std::to_string(nIndex) + " : Localizing Data NULL");
    return "NULL Data";
}

const std::vector<GPGSAchivement>* TableDataManager::GetAchivements(int type) const
{
    // Uses find because operator[] would add an empty family for an unknown type. Unlike the
    // lookups by position, a miss is not logged.
    auto found = m_achivement.find(type);
    return found == m_achivement.end() ? nullptr : &found->second;
}

const GoldBoxStage* TableDataManager::GetGoldBox(int position) const
{
    return RowAt(m_GoldBoxStage, position, GoldBoxTable);
}

const ShopList* TableDataManager::GetShop(int position) const
{
    return RowAt(m_ShopList, position, ShopTable);
}

const DailyReward* TableDataManager::GetDailyReward(int position) const
{
    return RowAt(m_DailyReward, position, DailyRewardTable);
}

const BuyPrice* TableDataManager::GetBuyPrice(int position) const
{
    return RowAt(m_buyprice, position, BuyPriceTable);
}

const FreeReward* TableDataManager::GetFreeReward(int position) const
{
    return RowAt(m_FreeRewardlist, position, FreeCoinTable);
}

const FreeBox* TableDataManager::GetFreeBox(int position) const
{
    return RowAt(m_FreeBoxlist, position, FreeBoxTable);
}
