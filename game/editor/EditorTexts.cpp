/*
 * Turns the editor's messages and the names of pieces and cells into localized text. Lookups go
 * through Text, which fills the shared table when it is empty. Refusals are matched by the wording
 * of the fault, while names are found as offsets from two base ids, with a tag or a list of pieces
 * added where kinds share an id.
 */
#include "game/editor/EditorTexts.h"

#include "game/core/TableDataManager.h"

#include <initializer_list>
#include <string_view>

std::string EditorTexts::Text(int id)
{
    TableDataManager& tables = TableDataManager::Instance();
    // The table is loaded on first need, so callers need no set-up. While it stays empty, each
    // call tries again.
    if (tables.m_LocalizingData.empty())
        tables.Load_LocalizingTable();
    return tables.GetLocalizeText(id);
}

std::string EditorTexts::RefusalText(const std::string& fault)
{
    // This wording must match the fault's text exactly, trailing space included, since whatever
    // follows it is taken as the cell number. rfind with position 0 tests the prefix only.
    constexpr std::string_view loop = "DropDirs loop back to cell ";
    if (fault.rfind(loop, 0) == 0) {
        std::string text = Text(DropLoop);
        // For "DropDirs loop back to cell 40" the mark {0} becomes 40. A translation without the
        // mark is returned unchanged, without the number.
        if (std::size_t at = text.find("{0}"); at != std::string::npos)
            text.replace(at, 3, fault.substr(loop.size()));
        return text;
    }
    // Both forms of "no colour" also begin with "appearColor has ", so they must be tested before
    // the broader prefix below, or they would be told as too few colours.
    if (fault == "appearColor has no colour" || fault.rfind("appearColor has 0 colours", 0) == 0)
        return Text(NoColour);
    if (fault.rfind("appearColor has ", 0) == 0)
        return Text(TooFewColours);
    // Faults with any other wording get this general text.
    return Text(Unsound);
}

namespace {

// First ids of the names: pieces, then cells.
constexpr int kPieceNames = 2251;
// Piece names end at 2251 + 17 = 2268, the food name, so cell names follow directly. Another piece
// name would collide with 2269 unless this base moves too.
constexpr int kCellNames = 2269;

// A name of the table with what tells its variants apart ("Cake" and "B").
std::string Variant(int id, const std::string& tag) { return EditorTexts::Text(id) + " " + tag; }

// A spawner with the pieces it drops.
std::string Spawner(std::initializer_list<int> pieces)
{
    std::string text = EditorTexts::Text(kCellNames + 1) + ":";
    // The first piece follows the colon after a space, and later ones are joined by " + ". For
    // {food, spiral} the result is the text of 2270, a colon, then the texts of 2268 and 2258 with
    // " + " between them.
    const char* joiner = " ";
    for (int piece : pieces) {
        text += joiner + EditorTexts::Text(piece);
        joiner = " + ";
    }
    return text;
}

} // namespace

// Each offset is fixed by the table's order, not by the enum's values, so a new kind needs its own
// case. Donut, for example, reads id 2251 + 6 = 2257.
std::string EditorTexts::Name(ItemType kind)
{
    switch (kind) {
    case ItemType::Butterfly: return Text(kPieceNames);
    case ItemType::Line_X: return Text(kPieceNames + 1);
    case ItemType::Line_Y: return Text(kPieceNames + 2);
    case ItemType::Line_C: return Text(kPieceNames + 3);
    case ItemType::Bomb: return Text(kPieceNames + 4);
    case ItemType::Rainbow: return Text(kPieceNames + 5);
    case ItemType::Donut: return Text(kPieceNames + 6);
    case ItemType::Spiral: return Text(kPieceNames + 7);
    case ItemType::JellyBear: return Text(kPieceNames + 8);
    case ItemType::TimeBomb: return Text(kPieceNames + 9);
    case ItemType::Mystery: return Text(kPieceNames + 10);
    case ItemType::Chameleon: return Text(kPieceNames + 11);
    case ItemType::JellyMon: return Text(kPieceNames + 12);
    case ItemType::Ghost: return Text(kPieceNames + 13);
    case ItemType::Key: return Text(kPieceNames + 14);
    case ItemType::BonusCross: return Text(kPieceNames + 15);
    case ItemType::BonusBomb: return Text(kPieceNames + 16);
    case ItemType::Misson_Food1: case ItemType::Misson_Food2: case ItemType::Misson_Food3:
    case ItemType::Misson_Food4: case ItemType::Misson_Food5: case ItemType::Misson_Food6:
        // The food kinds share one name and are told apart by their distance from the first,
        // counted from 1. This relies on the enum keeping them consecutive: Misson_Food3 then gets
        // the tag "3".
        return Variant(kPieceNames + 17,
            std::to_string(static_cast<int>(kind) - static_cast<int>(ItemType::Misson_Food1) + 1));
    // A kind without a case shows its enum name, or an empty string when it has none.
    default: return std::string(engine::EnumName(kind).value_or(""));
    }
}

std::string EditorTexts::Name(PanelType kind)
{
    // Spawner names reuse the piece ids, so a spawner and the piece it drops read alike in every
    // language.
    constexpr int food = kPieceNames + 17, spiral = kPieceNames + 7, timeBomb = kPieceNames + 9, key = kPieceNames + 14;
    switch (kind) {
    case PanelType::Default_Empty: return Text(kCellNames);
    case PanelType::Creator_Empty: return Text(kCellNames + 1);
    case PanelType::Stele: return Text(kCellNames + 2);
    case PanelType::Stele_Hide: return Text(kCellNames + 3);
    case PanelType::Wafer_floor: return Text(kCellNames + 4);
    case PanelType::Jam: return Text(kCellNames + 5);
    // The four parts share id 2269 + 6 = 2275, and the letter alone separates them. The cake parts
    // do the same with 2280.
    case PanelType::JewelTree_A: return Variant(kCellNames + 6, "A");
    case PanelType::JewelTree_B: return Variant(kCellNames + 6, "B");
    case PanelType::JewelTree_C: return Variant(kCellNames + 6, "C");
    case PanelType::JewelTree_D: return Variant(kCellNames + 6, "D");
    case PanelType::Ring: return Text(kCellNames + 7);
    case PanelType::MagicColor: return Text(kCellNames + 8);
    case PanelType::S_Tree: return Text(kCellNames + 9);
    case PanelType::Cracker: return Text(kCellNames + 10);
    case PanelType::Cake_A: return Variant(kCellNames + 11, "A");
    case PanelType::Cake_B: return Variant(kCellNames + 11, "B");
    case PanelType::Cake_C: return Variant(kCellNames + 11, "C");
    case PanelType::Cake_D: return Variant(kCellNames + 11, "D");
    case PanelType::ConveyerBelt: return Text(kCellNames + 12);
    case PanelType::IceCream_Block: return Text(kCellNames + 13);
    case PanelType::IceCream_Creator: return Text(kCellNames + 14);
    case PanelType::Bread_Block: return Text(kCellNames + 15);
    case PanelType::Fixed_Block: return Text(kCellNames + 16);
    case PanelType::Lolly_Cage: return Text(kCellNames + 17);
    case PanelType::Ice_Cage: return Text(kCellNames + 18);
    case PanelType::Bottle_Cage: return Text(kCellNames + 19);
    case PanelType::Creator_Food: return Spawner({food});
    case PanelType::Creator_Sprial: return Spawner({spiral});
    case PanelType::Creator_TimeBomb: return Spawner({timeBomb});
    case PanelType::Creator_Food_Sprial: return Spawner({food, spiral});
    case PanelType::Creator_Food_TimeBomb: return Spawner({food, timeBomb});
    case PanelType::Creator_Sprial_TimeBomb: return Spawner({spiral, timeBomb});
    case PanelType::Creator_Key: return Spawner({key});
    case PanelType::Creator_Key_Food: return Spawner({key, food});
    case PanelType::Creator_Key_TimeBomb: return Spawner({key, timeBomb});
    // The offsets resume at 20 here, since the spawners above take no ids of their own beyond the
    // shared 2270.
    case PanelType::Warp_In: return Text(kCellNames + 20);
    case PanelType::Warp_Out: return Text(kCellNames + 21);
    case PanelType::FoodArrive: return Text(kCellNames + 22);
    case PanelType::JellyBearStart: return Text(kCellNames + 23);
    default: return std::string(engine::EnumName(kind).value_or(""));
    }
}
