#include "game/board/PanelTable.h"

namespace {

// name_01 .. name_0n.
std::vector<std::string> Numbered(const std::string& name, int n)
{
    std::vector<std::string> out;
    for (int i = 1; i <= n; ++i)
        out.push_back(name + "_0" + std::to_string(i));
    return out;
}

// Flag sets, in the order ItemExist, ItemDrop, ItemMatch, ItemSwitch, ItemBrust,
// PanelBrust, PanelDestroy, ArountBrust, TogetherMission.
struct Flags {
    bool v[9];
};
// A floor cover under the piece, broken by bursts in its own cell.
constexpr Flags Cover{{true, true, true, true, true, true, true, false, true}};
// A block that fills the cell and breaks by bursts beside it too.
constexpr Flags Block{{false, false, false, false, false, true, true, true, true}};
// A cage over the piece: it matches in place and the cage takes the hit.
constexpr Flags Cage{{true, false, true, false, false, true, true, false, true}};
// A marker the piece ignores and nothing hits.
constexpr Flags Marker{{true, true, true, true, true, false, false, false, true}};
// No piece, no hits, no missions: holes and solid stone.
constexpr Flags Solid{{false, false, false, false, false, false, false, false, false}};

PanelInfo Row(PanelType type, const char* cls, std::vector<std::string> sprites, int create, int destroy, Flags f)
{
    return {type, cls, std::move(sprites), create, destroy, f.v[0], f.v[1], f.v[2], f.v[3], f.v[4], f.v[5], f.v[6],
        f.v[7], f.v[8]};
}

std::vector<PanelInfo> Build()
{
    // A fruit tree: a block that hits with side bursts, but stays a goal of its own.
    Flags tree = Block;
    // The jewel tree never goes and is no ground for jam.
    Flags jewel{{false, false, false, false, false, true, false, true, false}};
    // The stele lies under its covers; only their last layer reveals it.
    Flags stele{{true, true, true, true, true, false, true, false, true}};
    // Jam stays for the stage; the hit rule passes over it.
    Flags jam{{true, true, true, true, true, false, false, false, true}};
    // A ring pulls a piece in by itself, not by hits; its cell waits empty for that piece.
    Flags ring{{false, true, true, true, true, false, true, false, true}};
    // A bottle cage fills by keys only.
    Flags bottle{{true, false, false, false, false, false, true, false, true}};
    // The ice-cream source is solid; it spreads ice cream and is never hit.
    Flags source = Solid;

    return {
        Row(PanelType::Default_Empty, "EmptyPanel", {}, 0, 0, Solid),
        Row(PanelType::Default_Full, "DefaultPanel", {"panel_floor_01", "panel_floor_02"}, 0, 0, Marker),
        Row(PanelType::Creator_Empty, "CreatorEmptyPanel", {}, 0, 0, Solid),
        Row(PanelType::Stele, "StelePanel", Numbered("panel_Stele", 5), 0, 1000, stele),
        Row(PanelType::Stele_Hide, "SteleHidePanel", Numbered("panel_stele_hide", 3), 0, 100, Cover),
        Row(PanelType::Wafer_floor, "WaferPanel", Numbered("panel_wafer", 3), 0, 100, Cover),
        Row(PanelType::Jam, "JamPanel", {"panel_jam"}, 0, 0, jam),
        Row(PanelType::JewelTree_A, "JewelTreePanel", {"panel_jewel_tree"}, 0, 0, jewel),
        Row(PanelType::JewelTree_B, "JewelTreePanel", {}, 0, 0, jewel),
        Row(PanelType::JewelTree_C, "JewelTreePanel", {}, 0, 0, jewel),
        Row(PanelType::JewelTree_D, "JewelTreePanel", {}, 0, 0, jewel),
        Row(PanelType::Ring, "RingPanel", Numbered("panel_ring", 6), 0, 200, ring),
        Row(PanelType::MagicColor, "MagicColorPanel", {"panel_magic_color"}, 0, 0, Marker),
        Row(PanelType::S_Tree, "S_TreePanel", Numbered("panel_s_tree", 3), 0, 100, tree),
        Row(PanelType::Cracker, "CrackerPanel", Numbered("panel_cracker", 6), 0, 100, Block),
        Row(PanelType::Cake_A, "CakePanel", Numbered("panel_cake_a", 4), 0, 100, Block),
        Row(PanelType::Cake_B, "CakePanel", Numbered("panel_cake_b", 4), 0, 100, Block),
        Row(PanelType::Cake_C, "CakePanel", Numbered("panel_cake_c", 4), 0, 100, Block),
        Row(PanelType::Cake_D, "CakePanel", Numbered("panel_cake_d", 4), 0, 100, Block),
        Row(PanelType::ConveyerBelt, "ConveyerBeltPanel", {"panel_conveyor_straight", "panel_conveyor_corner"}, 0, 0,
            Marker),
        Row(PanelType::IceCream_Block, "IceCreamPanel", Numbered("panel_icecream", 3), 0, 100, Block),
        Row(PanelType::IceCream_Creator, "IceCreamCreatorPanel", {"panel_icecream_creator"}, 0, 0, source),
        Row(PanelType::Bread_Block, "BreadPanel", Numbered("panel_bread", 5), 0, 100, Block),
        Row(PanelType::Fixed_Block, "FixedPanel", {"panel_fixed"}, 0, 0, Solid),
        Row(PanelType::Lolly_Cage, "LollyCagePanel", Numbered("panel_lolly_cage", 3), 0, 100, Cage),
        Row(PanelType::Ice_Cage, "IceCagePanel", Numbered("panel_ice_cage", 3), 0, 100, Cage),
        Row(PanelType::Bottle_Cage, "BottleCagePanel", Numbered("panel_bottle", 3), 0, 200, bottle),
        Row(PanelType::Creator_Food, "CreatorPanel", {"panel_creator_food"}, 0, 0, Marker),
        Row(PanelType::Creator_Sprial, "CreatorPanel", {"panel_creator_spiral"}, 0, 0, Marker),
        Row(PanelType::Creator_TimeBomb, "CreatorPanel", {"panel_creator_timebomb"}, 0, 0, Marker),
        Row(PanelType::Creator_Food_Sprial, "CreatorPanel", {"panel_creator_food_spiral"}, 0, 0, Marker),
        Row(PanelType::Creator_Food_TimeBomb, "CreatorPanel", {"panel_creator_food_timebomb"}, 0, 0, Marker),
        Row(PanelType::Creator_Sprial_TimeBomb, "CreatorPanel", {"panel_creator_spiral_timebomb"}, 0, 0, Marker),
        Row(PanelType::Creator_Key, "CreatorPanel", {"panel_creator_key"}, 0, 0, Marker),
        Row(PanelType::Creator_Key_Food, "CreatorPanel", {"panel_creator_key_food"}, 0, 0, Marker),
        Row(PanelType::Creator_Key_TimeBomb, "CreatorPanel", {"panel_creator_key_timebomb"}, 0, 0, Marker),
        Row(PanelType::Warp_In, "WarpInPanel", Numbered("panel_warp_in", 6), 0, 0, Marker),
        Row(PanelType::Warp_Out, "WarpOutPanel", Numbered("panel_warp_out", 6), 0, 0, Marker),
        Row(PanelType::FoodArrive, "FoodArvPanel", {"panel_food_arrive"}, 0, 0, Marker),
        Row(PanelType::JellyBearStart, "Panel", {"panel_bear_start"}, 0, 0, Marker),
    };
}

} // namespace

const std::vector<PanelInfo>& PanelTable::All()
{
    static const std::vector<PanelInfo> table = Build();
    return table;
}

const PanelInfo* PanelTable::Find(PanelType type)
{
    for (const PanelInfo& info : All())
        if (info.type == type)
            return &info;
    return nullptr;
}

std::string PanelTable::TemplatePath(PanelType type) { return "board/panels/" + engine::EnumToString(type); }
