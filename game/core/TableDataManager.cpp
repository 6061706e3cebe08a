#include "game/core/TableDataManager.h"

#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableReader.h"
#include "game/core/ZipManager.h"

#include "engine/io/Resources.h"

namespace {

// The error line of a bad record: the table's failure text, then where and why.
std::string FaultLine(const std::string& failure, const TableReader::Fault& fault)
{
    return failure + ": record " + std::to_string(fault.record) + ": " + fault.message;
}

// Reads one table into rows through add; a bad record stops it and is logged by its fault line.
template <typename Row, typename Add, typename Describe>
void ReadTable(const std::optional<std::string>& text, const std::string& path, Describe&& describe, Add&& add)
{
    if (!text) {
        Util::Debug::Log(path + " is missing; the table stays empty");
        return;
    }
    if (auto fault = TableReader::Read<Row>(*text, add))
        Util::Debug::LogError(describe(*fault));
    else if (TableReader::HasRecordsAfterEnd(*text))
        Util::Debug::LogWarning(path + ": rows after an empty line are ignored");
}

template <typename Row>
void ReadList(const std::optional<std::string>& text, const std::string& path, const std::string& failure,
              std::vector<Row>& list)
{
    ReadTable<Row>(
        text, path, [&failure](const TableReader::Fault& fault) { return FaultLine(failure, fault); },
        [&list](Row row) { list.push_back(std::move(row)); });
}

template <typename Row>
const Row* RowAt(const std::vector<Row>& list, int position, const char* table)
{
    if (position < 0 || static_cast<std::size_t>(position) >= list.size()) {
        Util::Debug::LogError(std::string(table) + ": no row at position " + std::to_string(position) + " of " +
                              std::to_string(list.size()));
        return nullptr;
    }
    return &list[static_cast<std::size_t>(position)];
}

} // namespace

void TableDataManager::SetCurrentLanguage(Language language)
{
    m_currentLanguage = language;
    if (RightToLeftChanged)
        RightToLeftChanged(language == Language::AR);
}

std::optional<std::string> TableDataManager::LoadFromResourceZip(const std::string& path) const
{
    std::optional<std::string> bytes = engine::Resources::ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    std::optional<std::string> code = DataManager::ZipCode();
    if (!code) {
        Util::Debug::LogError("no zip password to open " + path);
        return std::nullopt;
    }
    std::optional<std::string> text = ZipManager::UnZipText(*bytes, *code);
    if (!text)
        Util::Debug::LogError(path + " could not be unzipped");
    return text;
}

std::optional<std::string> TableDataManager::TableText(const std::string& path) const
{
    return m_textSource ? m_textSource(path) : LoadFromResourceZip(path);
}

void TableDataManager::Load_LocalizingTable()
{
    m_LocalizingData.clear();
    ReadTable<LocalizingT>(
        TableText("Table/Text"), "Table/Text",
        [](const TableReader::Fault& fault) {
            return "Error :" + std::to_string(fault.record) + "  Load_LocalizingTable: " + fault.message;
        },
        [this](LocalizingT row) { m_LocalizingData.push_back(std::move(row)); });
}

void TableDataManager::Load_GoldBox()
{
    ReadList(TableText("Table/2_goldbox"), "Table/2_goldbox", "Load_GoldBox", m_GoldBoxStage);
}

void TableDataManager::Load_Shop()
{
    ReadList(TableText("Table/5_store"), "Table/5_store", "Load_Shop", m_ShopList);
}

void TableDataManager::Load_DailyReward()
{
    ReadList(TableText("Table/4_daily_reward"), "Table/4_daily_reward", "Load_DailyReward", m_DailyReward);
}

void TableDataManager::Load_BuyGold()
{
    ReadList(TableText("Table/8_buyprice"), "Table/8_buyprice", "Load_BuyGold error", m_buyprice);
}

void TableDataManager::Load_Achivement()
{
    ReadTable<GPGSAchivement>(
        TableText("Table/9_gpgs"), "Table/9_gpgs",
        [](const TableReader::Fault& fault) { return FaultLine("Load_Achivement error", fault); },
        [this](GPGSAchivement row) { m_achivement[row.type].push_back(row); });
}

void TableDataManager::Load_FreeCoinReward()
{
    ReadList(TableText("Table/11_freecoin"), "Table/11_freecoin", "Load_cp error", m_FreeRewardlist);
}

void TableDataManager::Load_FreeBoxReward()
{
    ReadList(TableText("Table/13_freeBox"), "Table/13_freeBox", "Load_cp error", m_FreeBoxlist);
}

void TableDataManager::LocalTextSetting(const std::string& code)
{
    for (std::size_t i = 0; i < LanguageCodes.size(); ++i) {
        if (LanguageCodes[i] == code) {
            SetCurrentLanguage(static_cast<Language>(i));
            break;
        }
    }
    SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(m_currentLanguage));
}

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
    auto found = m_achivement.find(type);
    return found == m_achivement.end() ? nullptr : &found->second;
}

const GoldBoxStage* TableDataManager::GetGoldBox(int position) const
{
    return RowAt(m_GoldBoxStage, position, "Table/2_goldbox");
}

const ShopList* TableDataManager::GetShop(int position) const
{
    return RowAt(m_ShopList, position, "Table/5_store");
}

const DailyReward* TableDataManager::GetDailyReward(int position) const
{
    return RowAt(m_DailyReward, position, "Table/4_daily_reward");
}

const BuyPrice* TableDataManager::GetBuyPrice(int position) const
{
    return RowAt(m_buyprice, position, "Table/8_buyprice");
}

const FreeReward* TableDataManager::GetFreeReward(int position) const
{
    return RowAt(m_FreeRewardlist, position, "Table/11_freecoin");
}

const FreeBox* TableDataManager::GetFreeBox(int position) const
{
    return RowAt(m_FreeBoxlist, position, "Table/13_freeBox");
}
