#pragma once

#include "game/core/StageSaveData.h"

#include <nlohmann/json.hpp>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's progress and options in memory; every field lives under its own key in the
// encrypted store. Its JSON form (without BestStars and sd_key) is the cloud saved game.
class GameData {
public:
    std::map<int, int> BestStars; // cache: stage -> best stars
    std::string BestStartData;    // best stars of stages 1, 2, ... one digit each
    int MyGold = 0;
    int MyStar = 0;
    int MyReservesGold = 0;
    int ExchangesStar = 0;
    bool GamePlayFirst = false;
    std::vector<int> MyItemCnt; // boosters by index: Hammer, Bomb, Lightning
    bool LoginChk = false;
    bool AdsFreeChk = false;
    bool RateRecodeChk = false;
    bool sharechk = false;
    int NowClearStageIndex = 0;
    int NowMyStarIndex = 0;
    int NowComboIndex = 0;
    int NowClearPointIndex = 0;
    int MyBestScore = 0;
    bool Bg_Snd = false;
    bool Effect_Snd = false;
    int Notification = 0;
    int CurrentStage = 0;
    int FreeRewardnowindex = 0;
    std::array<bool, 3> CashItemCover{true, true, true};
    std::string sd_key = "SSD_";

    // Stages in the game; a cloud copy past this is refused.
    static constexpr int LastStage = 300;
    static constexpr int BoosterCount = 3;

    // What other parts tell this one; unset, they answer as when those parts do not exist.
    // The games service's signed-in state (false when unset).
    static inline std::function<bool()> SignedInState;
    // Number of booster covers of the in-game display (3 when unset).
    static inline std::function<int()> BoosterCoverCount;
    // Current stage of the world-map stage list (this object's CurrentStage when unset).
    static inline std::function<int()> StageListCurrentStage;

    // Fills every field from the store; the cloud form rebuilds the best-star digits from the
    // per-stage records.
    void LoadData_PlayerPrefs(bool isGoogleSave);
    // After a cloud load: rewrites the store from this object, keeping this device's own keys;
    // false when the store could not be written (the values stay for the next save).
    [[nodiscard]] bool SaveData_PlayerPrefs();

    // The stored record of a stage; none when absent or unreadable.
    std::optional<StageSaveData> SSD_Load(int stage) const;
    // The stored record, or a zeroed one (not stored until saved).
    StageSaveData SSD_GetData(int stage) const;
    // Stores the stage's record as JSON under sd_key + stage; the store is not saved here.
    void SSD_Save(int stage, const StageSaveData& sd) const;
    // Adds one to a counter of the stage's record, stores it and returns the new count.
    int SSD_TotalPlayCnt_Plus(int stage);
    int SSD_TotalClearCnt_Plus(int stage);
    int SSD_TotalFailCnt_Plus(int stage);

    // Best stars of a stage, read from its record on the first ask.
    int GetBestStarCount(int stage);
    // Raises the cached best stars (never lowers them); unless loading, stores the digit text.
    void SetBestStarCount(int stage, int starCount, bool isGoogleLoad);

    // The cloud form as JSON text.
    std::string ToCloudJson() const;
    // A cloud copy read and checked in full (every member, arrays of three, no negative count,
    // best-star digits 0 to 3, stage in range); none, with the reason in fault, otherwise.
    static std::optional<GameData> FromCloudJson(std::string_view text, std::string& fault);

    bool operator==(const GameData&) const = default;

private:
    // Adds one to a counter of the stage's record, stores it and returns the new count.
    int SSD_CountPlus(int stage, int StageSaveData::*counter) const;
    int StageListStage() const;
    int CoverCount() const;
};

void to_json(nlohmann::ordered_json& j, const GameData& data);
// Reads and checks a cloud copy; throws on anything unsound.
void from_json(const nlohmann::json& j, GameData& data);
