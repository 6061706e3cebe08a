/*
 * Checks a stage's data before play, fills in drop directions for stages without gravity, and
 * moves the stage to and from JSON. Validate runs from array sizes to contents, since the later
 * checks index arrays whose length the earlier ones have confirmed, and it returns the first fault
 * as text. The helpers above it each judge one thing: a size, a panel, or a ring of drop
 * directions. STAGE_FIELDS is the one list behind both reading and writing; a member left out of
 * it is not stored, although operator== still compares it.
 */
#include "game/core/Stage.h"

#include "game/core/ConveyerBeltInfo.h"
#include "game/core/MatchDefine.h"
#include "game/core/RecordJson.h"

#include <algorithm>

// Member names and their order in the stored text.
#define STAGE_FIELDS(X)                                                                                    \
    X(DropDirs) X(isUseGravity) X(panels) X(items) X(colors) X(focus)                                     \
    X(defaultSpawnLine) X(foodSpawnLine) X(SpiralSpawnLine) X(DonutSpawnLine) X(TimeBombSpawnLine)        \
    X(MysterySpawnLine) X(ChameleonSpawnLine) X(KeySpawnLine)                                             \
    X(defaultSpawnLineY) X(foodSpawnLineY) X(SpiralSpawnLineY) X(DonutSpawnLineY) X(TimeBombSpawnLineY)   \
    X(MysterySpawnLineY) X(ChameleonSpawnLineY) X(KeySpawnLineY)                                          \
    X(appearColor) X(scoreStar1) X(scoreStar2) X(scoreStar3) X(limit_Move) X(missionType)                 \
    X(isOrderNMission) X(isOrderSMission) X(isWaferMission) X(isFoodMission) X(isBearMission)             \
    X(isIceCreamMission) X(isJamMission) X(missionInfo)                                                   \
    X(food_MaxExist) X(food_Interval) X(food_SpawnCnt)                                                    \
    X(Spiral_MinExist) X(Spiral_MaxExist) X(Spiral_Interval) X(Spiral_SpawnCnt)                           \
    X(Donut_MinExist) X(Donut_MaxExist) X(Donut_Interval) X(Donut_SpawnCnt)                               \
    X(TimeBomb_MinExist) X(TimeBomb_MaxExist) X(TimeBomb_Interval) X(TimeBomb_SpawnCnt)                   \
    X(TimeBomb_FirstCount) X(Bear_MaxExist) X(Bear_Interval) X(Bear_SpawnCnt)                             \
    X(IceCream_Interval) X(IceCreamCreator_Interval) X(Mystery_SettingType)                               \
    X(Mystery_MinExist) X(Mystery_MaxExist) X(Mystery_Interval) X(Mystery_SpawnCnt)                       \
    X(Chameleon_MinExist) X(Chameleon_MaxExist) X(Chameleon_Interval) X(Chameleon_SpawnCnt)               \
    X(Key_MinExist) X(Key_MaxExist) X(Key_Interval) X(Key_SpawnCnt)                                       \
    X(S_Tree_SettingType) X(JewelTreeItem) X(JewelTreeItemColor)

namespace {

// Stage.h writes its default array sizes as plain 81 and 9, so a change to these limits has to be
// made there too, or Validate rejects a default stage for its sizes.
constexpr int Width = MatchDefine::MaxX;
constexpr int Height = MatchDefine::MaxY;
constexpr int CellCount = Width * Height;

bool IsCell(int index)
{
    return index >= 0 && index < CellCount;
}

std::optional<std::string> CheckSize(const char* name, std::size_t size, std::size_t expected)
{
    // A wrong size gives a text such as "panels has 80 entries, expected 81".
    if (size == expected)
        return std::nullopt;
    return std::string(name) + " has " + std::to_string(size) + " entries, expected " + std::to_string(expected);
}

std::optional<std::string> CheckPanel(int cell, std::size_t layer, const PanelData& panel)
{
    // Names the exact entry, for example "panels[12].listinfo[0]", so that a bad panel can be
    // found in the stage data.
    const std::string where = "panels[" + std::to_string(cell) + "].listinfo[" + std::to_string(layer) + "]";
    // For this panel type the value is used as a cell index; panel types other than the two
    // handled here pass without a check.
    if (panel.paneltype == PanelType::Stele && !IsCell(panel.value))
        return where + ": stele anchor " + std::to_string(panel.value) + " is not a cell";
    if (panel.paneltype == PanelType::ConveyerBelt) {
        // Has to come before the text is parsed below, because addData is optional and is
        // dereferenced there.
        if (!panel.addData)
            return where + ": conveyor without addData";
        std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(*panel.addData);
        if (!info)
            return where + ": conveyor addData is not a ConveyerBeltInfo";
        if (!IsCell(info->WaropIndex))
            return where + ": conveyor WaropIndex " + std::to_string(info->WaropIndex) + " is not a cell";
    }
    return std::nullopt;
}

// The cell a single-direction cell takes its pieces from, or -1 off the board.
int SourceOf(int cell, DROP_DIR dir)
{
    // Cell 31 on the 9-wide board is x 4, y 3, so U leads to 22, D to 40, L to 30 and R to 32.
    const int x = cell % Width;
    const int y = cell / Width;
    switch (dir) {
    case DROP_DIR::U: return y > 0 ? cell - Width : -1;
    case DROP_DIR::D: return y < Height - 1 ? cell + Width : -1;
    // Without the edge test, L on cell 9 would give 8, the far end of the row above.
    case DROP_DIR::L: return x > 0 ? cell - 1 : -1;
    case DROP_DIR::R: return x < Width - 1 ? cell + 1 : -1;
    case DROP_DIR::List: return -1;
    }
    return -1;
}

// Cells with one direction each that feed one another in a ring would make the
// refill walk endless; a cell with several directions ends that walk.
std::optional<int> FindDropLoop(const std::vector<std::vector<DROP_DIR>>& dropDirs)
{
    // Each entry is the one cell fed from, -1 when that lies off the board, or -2 when the cell
    // does not have exactly one direction. The caller must already have checked that dropDirs
    // covers each cell.
    std::vector<int> source(CellCount, -1);
    for (int cell = 0; cell < CellCount; ++cell) {
        std::vector<DROP_DIR> dirs;
        // List entries name no side and are not counted, so a cell with List and U still counts as
        // having the single direction U.
        for (DROP_DIR dir : dropDirs[cell])
            if (dir != DROP_DIR::List)
                dirs.push_back(dir);
        if (dirs.size() == 1)
            source[cell] = SourceOf(cell, dirs[0]);
        else
            source[cell] = -2;
    }
    std::vector<int> state(CellCount, 0); // 0 unseen, 1 on the walk, 2 done
    for (int start = 0; start < CellCount; ++start) {
        if (state[start] != 0 || source[start] == -2)
            continue;
        std::vector<int> walk;
        int cell = start;
        // The walk ends off the board, at a cell without a single direction, or at a cell seen
        // before. Testing for a negative cell first keeps -1 from being used as an index.
        while (cell >= 0 && source[cell] != -2 && state[cell] == 0) {
            state[cell] = 1;
            walk.push_back(cell);
            cell = source[cell];
        }
        // Earlier walks are marked 2 by now, so a 1 can only belong to this walk and means it met
        // itself. If cell 0 has R and cell 1 has L, the walk goes 0, 1 and back to 0, and 0 is
        // returned.
        if (cell >= 0 && state[cell] == 1)
            return cell;
        // Marking the cells as done lets later walks stop on reaching them, so no cell is walked
        // twice.
        for (int seen : walk)
            state[seen] = 2;
    }
    return std::nullopt;
}

} // namespace

void Stage::CreateGravity()
{
    // Stored stages may hold null here, and the loop below needs a list to append to.
    if (!DropDirs)
        DropDirs.emplace();
    for (int i = 0; i < CellCount; ++i) {
        // One entry is added per step, so entry i exists even when the list began empty. A list
        // that already had 81 entries ends with 162, a size Validate rejects, so validation
        // belongs before this call.
        DropDirs->push_back({DROP_DIR::U});
        // Taken after the push_back, which may reallocate the list and leave an earlier reference
        // dangling. Only the first direction is replaced below: [L, R] becomes [U, R].
        std::vector<DROP_DIR>& dirs = (*DropDirs)[i];
        // A stored empty entry would otherwise leave the cell with no side at all.
        if (dirs.empty())
            dirs.push_back(DROP_DIR::U);
        else
            dirs[0] = DROP_DIR::U;
    }
}

std::optional<std::string> Stage::Validate() const
{
    if (auto fault = CheckSize("panels", panels.size(), CellCount))
        return fault;
    if (auto fault = CheckSize("items", items.size(), CellCount))
        return fault;
    if (auto fault = CheckSize("colors", colors.size(), CellCount))
        return fault;

    // Null and an empty list both count as missing, which is a fault only when the stage uses
    // gravity.
    const bool hasDropDirs = DropDirs && !DropDirs->empty();
    if (isUseGravity && !hasDropDirs)
        return std::string("isUseGravity is set but DropDirs is missing");
    if (hasDropDirs) {
        if (auto fault = CheckSize("DropDirs", DropDirs->size(), CellCount))
            return fault;
        for (std::size_t i = 0; i < DropDirs->size(); ++i)
            if ((*DropDirs)[i].empty())
                return "DropDirs[" + std::to_string(i) + "] is empty";
        // Runs after the size check because FindDropLoop indexes the list by cell.
        if (isUseGravity)
            if (std::optional<int> loop = FindDropLoop(*DropDirs))
                return "DropDirs loop back to cell " + std::to_string(*loop);
    }

    const std::pair<const char*, const std::vector<bool>*> xLines[] = {
        {"defaultSpawnLine", &defaultSpawnLine}, {"foodSpawnLine", &foodSpawnLine},
        {"SpiralSpawnLine", &SpiralSpawnLine},   {"DonutSpawnLine", &DonutSpawnLine},
        {"TimeBombSpawnLine", &TimeBombSpawnLine}, {"MysterySpawnLine", &MysterySpawnLine},
        {"ChameleonSpawnLine", &ChameleonSpawnLine}, {"KeySpawnLine", &KeySpawnLine},
    };
    for (const auto& [name, line] : xLines)
        if (auto fault = CheckSize(name, line->size(), Width))
            return fault;

    const std::pair<const char*, const std::optional<std::vector<bool>>*> yLines[] = {
        {"defaultSpawnLineY", &defaultSpawnLineY}, {"foodSpawnLineY", &foodSpawnLineY},
        {"SpiralSpawnLineY", &SpiralSpawnLineY},   {"DonutSpawnLineY", &DonutSpawnLineY},
        {"TimeBombSpawnLineY", &TimeBombSpawnLineY}, {"MysterySpawnLineY", &MysterySpawnLineY},
        {"ChameleonSpawnLineY", &ChameleonSpawnLineY}, {"KeySpawnLineY", &KeySpawnLineY},
    };
    for (const auto& [name, line] : yLines) {
        // Without gravity a row line may be null, but one that is present must still have the
        // right length.
        if (!line->has_value()) {
            if (isUseGravity)
                return std::string(name) + " is missing on a stage with gravity";
            continue;
        }
        if (auto fault = CheckSize(name, (*line)->size(), Height))
            return fault;
    }

    if (auto fault = CheckSize("appearColor", appearColor.size(), MatchDefine::MaxColor))
        return fault;
    // Counts the true entries: {true, true, false, true, false, false} gives 3, which is then
    // compared with the playable minimum.
    const auto colours = std::count(appearColor.begin(), appearColor.end(), true);
    if (colours < MatchDefine::PlayableColorMin)
        return "appearColor has " + std::to_string(colours) + " colours; a board needs at least "
            + std::to_string(MatchDefine::PlayableColorMin) + " to come to rest without ready-made matches";

    for (int cell : focus)
        if (!IsCell(cell))
            return "focus holds " + std::to_string(cell) + ", which is not a cell";

    // Layers are checked from the first upwards in each cell, and the first fault ends the search.
    for (int cell = 0; cell < CellCount; ++cell) {
        const std::vector<PanelData>& stack = panels[cell].listinfo;
        for (std::size_t layer = 0; layer < stack.size(); ++layer)
            if (auto fault = CheckPanel(cell, layer, stack[layer]))
                return fault;
    }

    if (auto fault = CheckSize("JewelTreeItem", JewelTreeItem.size(), 4))
        return fault;
    if (auto fault = CheckSize("JewelTreeItemColor", JewelTreeItemColor.size(), 4))
        return fault;
    return std::nullopt;
}

namespace {

// Every member, named after its field, in stored order.
constexpr auto Fields = [](auto& stage, auto&& visit) {
// The member's own name becomes the stored key, as in visit("panels", stage.panels), so renaming a
// member changes the stored format.
#define STAGE_VISIT(field) visit(#field, stage.field);
    STAGE_FIELDS(STAGE_VISIT)
#undef STAGE_VISIT
};

} // namespace

void to_json(nlohmann::ordered_json& j, const Stage& stage)
{
    // Uses the same visitor as from_json, so both directions agree on names and order.
    RecordJson::WriteRecord(j, stage, Fields);
}

void from_json(const nlohmann::json& j, Stage& stage)
{
    RecordJson::ReadRecord(j, stage, Fields);
}
