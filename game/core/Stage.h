#pragma once

#include "game/core/BoardEnums.h"
#include "game/core/MissionEnums.h"
#include "game/core/MissionInfo.h"
#include "game/core/Pannels.h"
#include "game/core/SpawnEnums.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The data of one stage as stored in its resource. Per-cell arrays have 81
// entries indexed x + 9 * y; spawn lines have one entry per column (X) or row (Y).
class Stage {
public:
    // Per cell, the sides it receives falling pieces from; the first is current.
    std::optional<std::vector<std::vector<DROP_DIR>>> DropDirs = std::vector<std::vector<DROP_DIR>>();
    bool isUseGravity = false;
    std::vector<Pannels> panels = std::vector<Pannels>(81);
    std::vector<ItemType> items = std::vector<ItemType>(81, ItemType::Normal);
    std::vector<ColorType> colors = std::vector<ColorType>(81, ColorType::None);
    // Cells whose pieces pulse at the stage's first wait.
    std::vector<int> focus;

    std::vector<bool> defaultSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> foodSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> SpiralSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> DonutSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> TimeBombSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> MysterySpawnLine = std::vector<bool>(9, false);
    std::vector<bool> ChameleonSpawnLine = std::vector<bool>(9, false);
    std::vector<bool> KeySpawnLine = std::vector<bool>(9, false);

    // Row lines, read only with gravity; null in stages saved without it.
    std::optional<std::vector<bool>> defaultSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> foodSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> SpiralSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> DonutSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> TimeBombSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> MysterySpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> ChameleonSpawnLineY = std::vector<bool>(9, true);
    std::optional<std::vector<bool>> KeySpawnLineY = std::vector<bool>(9, true);

    // Entry c - 1 is true when colour c appears on this stage.
    std::vector<bool> appearColor = std::vector<bool>(6, false);
    std::int64_t scoreStar1 = 0;
    std::int64_t scoreStar2 = 0;
    std::int64_t scoreStar3 = 0;
    // The move limit; during play the live count of moves left.
    int limit_Move = 0;
    MissionType missionType = MissionType::OrderN;
    bool isOrderNMission = false;
    bool isOrderSMission = false;
    bool isWaferMission = false;
    bool isFoodMission = false;
    bool isBearMission = false;
    bool isIceCreamMission = false;
    bool isJamMission = false;
    std::vector<MissionInfo> missionInfo;

    int food_MaxExist = 0;
    int food_Interval = 0;
    int food_SpawnCnt = 0;
    int Spiral_MinExist = 0;
    int Spiral_MaxExist = 0;
    int Spiral_Interval = 0;
    int Spiral_SpawnCnt = 0;
    int Donut_MinExist = 0;
    int Donut_MaxExist = 0;
    int Donut_Interval = 0;
    int Donut_SpawnCnt = 0;
    int TimeBomb_MinExist = 0;
    int TimeBomb_MaxExist = 0;
    int TimeBomb_Interval = 0;
    int TimeBomb_SpawnCnt = 0;
    int TimeBomb_FirstCount = 15;
    int Bear_MaxExist = 0;
    int Bear_Interval = 0;
    int Bear_SpawnCnt = 0;
    int IceCream_Interval = 1;
    int IceCreamCreator_Interval = 1;
    MysterySettingType Mystery_SettingType = MysterySettingType::Mystery_Basic;
    int Mystery_MinExist = 0;
    int Mystery_MaxExist = 0;
    int Mystery_Interval = 0;
    int Mystery_SpawnCnt = 0;
    int Chameleon_MinExist = 0;
    int Chameleon_MaxExist = 0;
    int Chameleon_Interval = 0;
    int Chameleon_SpawnCnt = 0;
    int Key_MinExist = 0;
    int Key_MaxExist = 0;
    int Key_Interval = 0;
    int Key_SpawnCnt = 0;
    S_TreeSettingType S_Tree_SettingType = S_TreeSettingType::Basic;
    // The four pieces a jewel tree releases, and their colours.
    std::vector<ItemType> JewelTreeItem = std::vector<ItemType>(4, ItemType::Line_X);
    std::vector<ColorType> JewelTreeItemColor = std::vector<ColorType>(4, ColorType::Rnd);

    // Appends one [U] entry per cell and makes U the first direction of entries
    // 0..80; the stage start calls it for stages without gravity.
    void CreateGravity();

    // Why the stage cannot be played (a short array, no colour, a cell index out
    // of range, ...); none when it is sound.
    std::optional<std::string> Validate() const;

    bool operator==(const Stage&) const = default;
};

void to_json(nlohmann::ordered_json& j, const Stage& stage);
void from_json(const nlohmann::json& j, Stage& stage);
