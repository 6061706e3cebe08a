#include "game/board/ItemTable.h"

#include <string>

namespace {

// name_01 .. name_06, one look per colour in colour order.
std::vector<std::string> Colored(const std::string& name)
{
    std::vector<std::string> out;
    for (int c = 1; c <= 6; ++c)
        out.push_back(name + "_0" + std::to_string(c));
    return out;
}

std::vector<ItemInfo> Build()
{
    std::vector<std::string> jellyMon = Colored("item_jellymon");
    // A chameleon's six looks, then the six it shows while it changes colour.
    std::vector<std::string> chameleon = Colored("item_chameleon");
    for (int c = 7; c <= 12; ++c)
        chameleon.push_back("item_chameleon_" + std::string(c < 10 ? "0" : "") + std::to_string(c));
    for (int c = 1; c <= 6; ++c)
        jellyMon.push_back("item_jellymon_0" + std::to_string(c) + "_full");

    //  kind, class, sprites, create score, burst score, Match, Switch, Drop, Brust, ArountBrust, HaveNextItem
    return {
        {ItemType::Normal, "NormalItem", Colored("item"), 0, 20, true, true, true, true, false, false},
        {ItemType::Butterfly, "ButterFlyItem", Colored("item_butterfly"), 80, 80, true, true, true, true, false, false},
        {ItemType::Line_X, "LineXItem", Colored("item_line_x"), 60, 60, true, true, true, true, false, false},
        {ItemType::Line_Y, "LineYItem", Colored("item_line_y"), 60, 60, true, true, true, true, false, false},
        {ItemType::Line_C, "LineCItem", Colored("item_line_c"), 80, 80, true, true, true, true, false, false},
        {ItemType::Bomb, "BombItem", Colored("item_bomb"), 100, 100, true, true, true, true, false, false},
        // A rainbow has no colour of its own: it never matches, it combines.
        {ItemType::Rainbow, "RainbowItem", {"item_rainbow"}, 200, 200, false, true, true, true, false, false},
        // Obstacles go by side hits and abilities, never by matching.
        {ItemType::Donut, "DonutItem", {"item_donut"}, 0, 100, false, true, true, true, true, false},
        {ItemType::Spiral, "SpiralItem", {"item_spiral"}, 0, 100, false, true, true, true, true, false},
        {ItemType::JellyBear, "JellyBearItem", Colored("item_bear"), 0, 200, false, false, true, true, true, true},
        {ItemType::TimeBomb, "TimeBombItem", Colored("item_timebomb"), 0, 100, true, true, true, true, false, false},
        {ItemType::Mystery, "MysteryItem", Colored("item_mystery"), 0, 60, true, true, true, true, false, true},
        {ItemType::Chameleon, "ChameleonItem", chameleon, 0, 40, true, true, true, true, false, false},
        // Its burst never reports, so the board must never burst it.
        {ItemType::JellyMon, "JellyMon", jellyMon, 0, 0, true, false, true, false, false, true},
        {ItemType::Ghost, "GhostItem", {"item_ghost"}, 100, 100, false, true, true, true, false, false},
        {ItemType::Key, "KeyItem", Colored("item_key"), 0, 60, true, true, true, true, false, false},
        {ItemType::BonusCross, "BonusCrossItem", {"item_bonus_cross"}, 0, 500, false, false, true, true, false, true},
        {ItemType::BonusBomb, "BonusBombItem", {"item_bonus_bomb"}, 0, 500, false, false, true, true, false, true},
        // Food travels to its arrival cell; nothing bursts it on the way.
        {ItemType::Misson_Food1, "FoodItem", {"Food_01"}, 0, 1000, false, true, true, false, false, true},
        {ItemType::Misson_Food2, "FoodItem", {"Food_02"}, 0, 1000, false, true, true, false, false, true},
        {ItemType::Misson_Food3, "FoodItem", {"Food_03"}, 0, 1000, false, true, true, false, false, true},
        {ItemType::Misson_Food4, "FoodItem", {"Food_04"}, 0, 1000, false, true, true, false, false, true},
        {ItemType::Misson_Food5, "FoodItem", {"Food_05"}, 0, 1000, false, true, true, false, false, true},
        {ItemType::Misson_Food6, "FoodItem", {"Food_06"}, 0, 1000, false, true, true, false, false, true},
    };
}

} // namespace

const std::vector<ItemInfo>& ItemTable::All()
{
    static const std::vector<ItemInfo> table = Build();
    return table;
}

const ItemInfo* ItemTable::Find(ItemType type)
{
    for (const ItemInfo& info : All())
        if (info.type == type)
            return &info;
    return nullptr;
}

std::string ItemTable::TemplatePath(ItemType type) { return "board/items/" + engine::EnumToString(type); }
