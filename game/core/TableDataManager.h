#pragma once

#include "game/core/AppEnums.h"
#include "game/core/BuyPrice.h"
#include "game/core/DailyReward.h"
#include "game/core/FreeBox.h"
#include "game/core/FreeReward.h"
#include "game/core/GPGSAchivement.h"
#include "game/core/GoldBoxStage.h"
#include "game/core/LocalizingT.h"
#include "game/core/ShopList.h"
#include "game/core/Singleton.h"

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's tables (prices, rewards, shop rows, achievement thresholds) and its texts in the
// current language. Loaded once at start-up; every lookup is answered from memory.
class TableDataManager : public Singleton<TableDataManager> {
public:
    using Language = ::Language;

    // Language codes by language number, the text table's column order.
    static constexpr std::array<std::string_view, 21> LanguageCodes = {
        "ko", "en", "ja", "zh_tw", "zh_cn", "hi", "ar", "ru", "de", "pl", "fr",
        "it", "es", "pt", "tr", "th", "vi", "id", "ms", "uk", "ro"};

    // Told whether labels are to lay text out right to left, whenever the language is set.
    static inline std::function<void(bool)> RightToLeftChanged;

    Language m_currentLanguage = Language::EN;
    std::vector<LocalizingT> m_LocalizingData;
    std::vector<GoldBoxStage> m_GoldBoxStage;
    std::vector<ShopList> m_ShopList;
    std::vector<DailyReward> m_DailyReward;
    std::vector<BuyPrice> m_buyprice;
    std::map<int, std::vector<GPGSAchivement>> m_achivement;
    std::vector<FreeReward> m_FreeRewardlist;
    std::vector<FreeBox> m_FreeBoxlist;

    // The language texts are looked up in.
    Language CurrentLanguage() const { return m_currentLanguage; }
    // Sets the text language; right-to-left layout goes on exactly for Arabic.
    void SetCurrentLanguage(Language language);

    // The unzipped text of a table resource; none when it is missing or unreadable.
    std::optional<std::string> LoadFromResourceZip(const std::string& path) const;

    // Each reads one table resource; only the text table is emptied first.
    void Load_LocalizingTable();
    void Load_GoldBox();
    void Load_Shop();
    void Load_DailyReward();
    void Load_BuyGold();
    void Load_Achivement();
    void Load_FreeCoinReward();
    void Load_FreeBoxReward();

    // Sets the language by its code and stores the language number; an unknown code keeps it.
    void LocalTextSetting(const std::string& code);
    // The text with that id in the current language, or a marker text when there is none.
    std::string GetLocalizeText(int nIndex) const;
    // The thresholds of an achievement family in file order; none when the table has none.
    const std::vector<GPGSAchivement>* GetAchivements(int type) const;

    // Rows by their position in file order (from 0); none past the end of the table.
    const GoldBoxStage* GetGoldBox(int position) const;
    const ShopList* GetShop(int position) const;
    const DailyReward* GetDailyReward(int position) const;
    const BuyPrice* GetBuyPrice(int position) const;
    const FreeReward* GetFreeReward(int position) const;
    const FreeBox* GetFreeBox(int position) const;

    // Where table texts come from; tests hand in their own tables instead of resources.
    using TextSource = std::function<std::optional<std::string>(const std::string& path)>;
    void SetTextSource(TextSource source) { m_textSource = std::move(source); }

private:
    std::optional<std::string> TableText(const std::string& path) const;

    TextSource m_textSource;
};
