// A table text handed to every table loader, then every lookup over what was read.
#include "game/core/TableDataManager.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    TableDataManager tables;
    // The requested name is ignored, so the loaders all get the same text. The source holds a
    // reference, which is valid because the text is declared before the tables and outlives them.
    tables.SetTextSource([&text](const std::string&) { return std::optional<std::string>(text); });
    tables.Load_LocalizingTable();
    tables.Load_GoldBox();
    tables.Load_Shop();
    tables.Load_DailyReward();
    tables.Load_BuyGold();
    tables.Load_Achivement();
    tables.Load_FreeCoinReward();
    tables.Load_FreeBoxReward();
    // Starts at -1 to try a negative index, and runs to 3 to pass the end of short tables.
    for (int i = -1; i < 4; ++i) {
        tables.GetLocalizeText(i);
        tables.GetAchivements(i);
        tables.GetGoldBox(i);
        tables.GetShop(i);
        tables.GetDailyReward(i);
        tables.GetBuyPrice(i);
        tables.GetFreeReward(i);
        tables.GetFreeBox(i);
    }
    // Position 0 is valid even in an empty string, so short input cannot throw here.
    tables.LocalTextSetting(text.substr(0, 8));
    return 0;
}
