/*
 * Gathers the names under which progress, wallet, settings, timers and analytics marks are stored,
 * so that code writing a value and code reading it share one spelling. The strings are the stored
 * names themselves: once one is changed, a value saved under the former name is no longer found.
 * Some of them are prefixes that take a number at the end. DeviceLocal picks out the names bound
 * to the device, and a new one of that kind has to be added to its list by hand.
 */
#pragma once

#include <string>
#include <vector>

// Names of the values the game keeps in the encrypted store, in one place.
struct StoreKeys {
    // Progress and wallet.
    static inline const std::string BestStartData = "BestStartData";
    static inline const std::string MyGold = "MyGold";
    static inline const std::string MyStar = "MyStar";
    static inline const std::string MyReservesGold = "MyReservesGold";
    static inline const std::string ExchangesStar = "ExchangesStar";
    static inline const std::string GamePalyFirst = "GamePalyFirst";
    // The index is appended to form the full key, so slot 1 is kept under "MyItem1".
    static inline const std::string MyItem = "MyItem"; // + booster index 0..2
    static inline const std::string Login = "Login";
    static inline const std::string addfreechk = "addfreechk";
    static inline const std::string raterecodechk = "raterecodechk";
    static inline const std::string sharechk = "sharechk";
    static inline const std::string GPGSclearstageindex = "GPGSclearstageindex";
    static inline const std::string GPGSmystarindex = "GPGSmystarindex";
    static inline const std::string GPGScomboindex = "GPGScomboindex";
    static inline const std::string GPGSclearpoint = "GPGSclearpoint";
    static inline const std::string GPGSmybestscore = "GPGSmybestscore";
    static inline const std::string isBGM = "isBGM";
    static inline const std::string isEffect = "isEffect";
    // Held as 1 for on and 0 for off; TimeManager reads a missing value as on.
    static inline const std::string notification = "notification";
    static inline const std::string CurrentStage = "CurrentStage";
    static inline const std::string FreeRewardnowindex = "FreeRewardnowindex";
    static inline const std::string ItemCovers = "ItemCovers"; // + booster index 0..2
    // Stage 12 has its record under "SSD_12".
    static inline const std::string StageRecordPrefix = "SSD_"; // + stage number

    // Settings of this device.
    static inline const std::string CurrenLanguage = "CurrenLanguage";
    static inline const std::string GamePlayAgreement = "GamePlayAgreement";

    // Timers.
    static inline const std::string adrewardcoin = "adrewardcoin";
    // TimeManager keeps the dates of this group as ISO text, while ratestage and daycounter are
    // plain integers.
    static inline const std::string adrewardgift = "adrewardgift";
    static inline const std::string dailyreward = "dailyreward";
    static inline const std::string ratestage = "ratestage";
    static inline const std::string lastplaytime = "lastplaytime";
    static inline const std::string daycounter = "daycounter";
    static inline const std::string hottimereward1 = "hottimereward1";
    static inline const std::string hottimereward2 = "hottimereward2";

    // When this device last wrote or read the cloud saved game.
    static inline const std::string cloudsync = "cloudsync";

    // Analytics bookkeeping.
    static inline const std::string LogDataSave = "LogDataSave";
    static inline const std::string LogScreen = "LogScreen";

    // Written, never read.
    static inline const std::string CurrenPart = "CurrenPart";
    static inline const std::string ratestageindex = "ratestageindex";
    static inline const std::string notice_skip = "notice_skip";

    // Keys that belong to this device and survive a cloud load: language, agreement,
    // timers and analytics.
    static const std::vector<std::string>& DeviceLocal()
    {
        // Built on the first call and kept until the program ends, so the reference handed out
        // stays valid for callers that hold on to it.
        static const std::vector<std::string> keys = {
            CurrenLanguage, GamePlayAgreement, adrewardcoin, adrewardgift, dailyreward, ratestage,
            lastplaytime,   daycounter,        hottimereward1, hottimereward2, LogDataSave, LogScreen,
            cloudsync,
        };
        return keys;
    }
};
