/*
 * Paints one cell of the stage editor's grid and copies the result into the stage data. A cell
 * holds up to six panel layers and one item, and a change goes through SetPanel, SetItem or their
 * delete counterparts, which keep out combinations the panel table forbids. Pointer events form
 * strokes: the press and the cells entered afterwards apply the selected palette entry, and the
 * release joins a belt stroke into one belt. Reset must run before edits are saved, because it
 * attaches the cell to the editor's stage data.
 */
#include "game/editor/EBoard.h"

#include "game/board/PanelTable.h"
#include "game/core/Extensions.h"
#include "game/core/MatchDefine.h"
#include "game/core/Stage.h"
#include "game/editor/CompManager.h"
#include "game/editor/DropComp.h"
#include "game/editor/DropEBoard.h"
#include "game/editor/EditorManager.h"
#include "game/editor/EtcComp.h"
#include "game/editor/ItemComp.h"
#include "game/editor/PanelComp.h"

#include "engine/core/Object.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/Input.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <algorithm>

namespace {

constexpr int Width = MatchDefine::MaxX;
constexpr int Height = MatchDefine::MaxY;
constexpr int CellCount = Width * Height;
// The board atlas holds the floor and belt pictures.
const std::string BoardAtlas = "board";

// Takes the bounds in either order. The test goes by enum position, so a value inserted between
// two bounds in PanelType joins that group of kinds.
bool Between(PanelType t, PanelType low, PanelType high)
{
    const int v = static_cast<int>(t);
    return v >= std::min(static_cast<int>(low), static_cast<int>(high)) &&
           v <= std::max(static_cast<int>(low), static_cast<int>(high));
}

bool IsKind(const PanelComp* comp, PanelType type)
{
    return comp && comp->m_PanelType == type;
}

bool IsUnitKind(PanelType t)
{
    return Between(t, PanelType::Fixed_Block, PanelType::JewelTree_D);
}

bool IsCreator(PanelType t)
{
    return Between(t, PanelType::Creator_Food, PanelType::Creator_Key_TimeBomb);
}

bool IsCage(PanelType t)
{
    return t == PanelType::Lolly_Cage || t == PanelType::Ice_Cage || t == PanelType::Bottle_Cage;
}

bool IsTopMarker(PanelType t)
{
    return Between(t, PanelType::Warp_In, PanelType::JellyBearStart);
}

bool IsCover(PanelType t)
{
    return t == PanelType::Jam || t == PanelType::Wafer_floor || t == PanelType::Stele_Hide;
}

void Show(engine::UISprite* image, bool shown)
{
    if (image)
        image->GetObject().SetActive(shown);
}

// Without a source the target is still shown, with the picture it had. The rotation is cleared
// because belt drawing turns the same picture that other unit panels use later.
void CopyLook(engine::UISprite* to, const engine::UISprite* from)
{
    if (!to)
        return;
    if (from) {
        to->SetSprite(from->AtlasName(), from->SpriteName());
        to->SetColor(from->GetColor());
    }
    to->GetTransform().SetLocalEuler({0, 0, 0});
    Show(to, true);
}

void Place(engine::UISprite* image, engine::Vec3 at)
{
    if (image)
        image->GetTransform().SetLocalPosition(at);
}

// The stele shapes (the defence of a Stele entry): width and height in cells.
bool SteleSize(int shape, int& w, int& h)
{
    static const int sizes[5][2] = {{2, 1}, {1, 2}, {2, 2}, {3, 2}, {2, 3}};
    // Shapes count from 1, so shape 4 is three wide and two high. For any other number w and h
    // stay untouched.
    if (shape < 1 || shape > 5)
        return false;
    w = sizes[shape - 1][0];
    h = sizes[shape - 1][1];
    return true;
}

} // namespace

// Cells are numbered row by row, so x = 2, y = 1 is Width + 2. INDEX addresses the stage arrays,
// so this must come before anything is saved.
void EBoard::Init(int x, int y)
{
    X = x;
    Y = y;
    INDEX = x + Width * y;
}

void EBoard::OnCreate()
{
    Edit_Mgr = EditorManager::Instance();
}

// A cell released in the middle of a stroke must leave the list, or the pointer release would join
// a belt through a dead pointer.
void EBoard::OnRelease()
{
    std::erase(List_EBoard, this);
}

EBoard* EBoard::Cell(int index) const
{
    return Edit_Mgr ? Edit_Mgr->GetEBoard(index) : nullptr;
}

// Lists the filled layers in the order SaveCopyData writes them.
std::vector<PanelComp*> EBoard::Layers() const
{
    std::vector<PanelComp*> layers;
    for (PanelComp* layer : {PanelD_Comp, PanelB_Comp, PanelF_Comp, PanelUn_Comp, PanelUp_Comp, PanelT_Comp})
        if (layer)
            layers.push_back(layer);
    return layers;
}

// The layer is passed by reference, so the pointer and the picture are cleared together. Number
// labels and their values are left to the caller.
void EBoard::ClearLayer(PanelComp*& layer, engine::UISprite* image)
{
    layer = nullptr;
    Show(image, false);
}

void EBoard::ClearItem()
{
    Item_Comp = nullptr;
    Show(Item_Img, false);
}

// Replaces whatever the layer held; comp must not be null.
void EBoard::PlaceLayer(PanelComp*& layer, engine::UISprite* image, PanelComp* comp)
{
    layer = comp;
    CopyLook(image, comp->m_Image);
}

void EBoard::ShowNumber(engine::UILabel* label, bool shown, int value)
{
    if (!label)
        return;
    label->GetObject().SetActive(shown);
    if (shown)
        label->SetText(std::to_string(value));
}

// Attaches the stage data first, since without it SaveCopyData and the focus list do nothing. Drop
// arrows and the focus mark stay as they are, and the emptied cell is not saved here.
void EBoard::Reset()
{
    CCS = Edit_Mgr ? &Edit_Mgr->CSD : nullptr;
    ClearLayer(PanelD_Comp, PanelD_Img);
    ClearLayer(PanelB_Comp, PanelB_Img);
    ClearLayer(PanelF_Comp, PanelF_Img);
    ClearLayer(PanelUn_Comp, PanelUn_Img);
    ClearLayer(PanelUp_Comp, PanelUp_Img);
    ClearLayer(PanelT_Comp, PanelT_Img);
    Show(PanelUn_Img_Sub, false);
    ClearItem();
    ShowNumber(PanelB_Text, false, 0);
    ShowNumber(PanelT_Text, false, 0);
    PanelB_Value = 0;
    PanelT_Value = 0;
    m_ConveyerBeltInfo = ConveyerBeltInfo();
}

namespace {

// True when comp is none or its kind has the flag.
bool Allows(const PanelComp* comp, bool PanelInfo::*flag)
{
    if (!comp)
        return true;
    // The flag is a pointer to a PanelInfo member, so one function serves both rules. A kind that
    // the table does not list is allowed.
    const PanelInfo* info = PanelTable::Find(comp->m_PanelType);
    return !info || info->*flag;
}

} // namespace

// A cell without layers is refused, although all_of alone would accept an empty list. That is why
// a cell takes no item before it has a floor.
bool EBoard::EveryLayerAllows(bool PanelInfo::*flag) const
{
    std::vector<PanelComp*> layers = Layers();
    return !layers.empty() && std::all_of(layers.begin(), layers.end(), [flag](const PanelComp* c) { return Allows(c, flag); });
}

bool EBoard::CheckPossbleItem(const PanelComp* comp)
{
    return Allows(comp, &PanelInfo::ItemExist);
}

bool EBoard::CheckPossbleItem() const
{
    return EveryLayerAllows(&PanelInfo::ItemExist);
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp* comp)
{
    return Allows(comp, &PanelInfo::TogetherMission);
}

bool EBoard::CheckBoardMission() const
{
    return EveryLayerAllows(&PanelInfo::TogetherMission);
}

// Puts a panel on the layer its kind belongs to and clears whatever cannot stay beside it. Inner
// calls pass save as false, so the cell is written once, at the end, when all layers have settled.
void EBoard::SetPanel(PanelComp* pcomp, bool save)
{
    if (!pcomp)
        return;
    const PanelType kind = pcomp->m_PanelType;
    // These two checks ask about the new panel alone: an item or cover it cannot share the cell
    // with goes before it is placed.
    if (!CheckPossbleItem(pcomp))
        ClearItem();
    if (!CheckPossbleTogetherMission(pcomp))
        ClearLayer(PanelF_Comp, PanelF_Img);

    if (kind == PanelType::Creator_Empty) {
        // The reset leaves this floor as the one filled layer.
        Reset();
        PlaceLayer(PanelD_Comp, PanelD_Img, pcomp);
    } else if (kind == PanelType::Default_Full) {
        PlaceLayer(PanelD_Comp, PanelD_Img, pcomp);
        // The floor pictures alternate along a row: index 3 takes PanelD_Spr2, index 4 takes
        // PanelD_Spr1.
        if (PanelD_Img)
            PanelD_Img->SetSprite(BoardAtlas, INDEX % 2 == 1 ? PanelD_Spr2 : PanelD_Spr1);
        // A new floor comes with a random normal piece, but SetItem refuses it while another layer
        // forbids items.
        SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
    } else if (kind == PanelType::Default_Empty) {
        ClearLayer(PanelB_Comp, PanelB_Img);
        ClearLayer(PanelF_Comp, PanelF_Img);
        ClearLayer(PanelUn_Comp, PanelUn_Img);
        Show(PanelUn_Img_Sub, false);
        ClearLayer(PanelUp_Comp, PanelUp_Img);
        ClearLayer(PanelT_Comp, PanelT_Img);
        ClearItem();
        ShowNumber(PanelB_Text, false, 0);
        ShowNumber(PanelT_Text, false, 0);
        // The picture is hidden but the layer stays filled, so the empty floor is still written to
        // the stage data.
        PanelD_Comp = pcomp;
        Show(PanelD_Img, false);
    } else {
        // Other kinds need a full floor beneath them. The inner call ends in the Default_Full
        // branch, so it goes one level deep and no further.
        if (!IsKind(PanelD_Comp, PanelType::Default_Full)) {
            SetPanel(CompManager::GetPanelComp(PanelType::Default_Full, -1), false);
            // The new floor brings a piece; a kind that holds none keeps it out.
            if (!CheckPossbleItem(pcomp))
                ClearItem();
        }
        // A jewel tree also clears the B and F layers; a cake leaves them, apart from a cover
        // already removed by the check at the top.
        if (Between(kind, PanelType::JewelTree_A, PanelType::JewelTree_D)) {
            ClearLayer(PanelB_Comp, PanelB_Img);
            ClearLayer(PanelF_Comp, PanelF_Img);
        }
        if (Between(kind, PanelType::JewelTree_A, PanelType::JewelTree_D) ||
            Between(kind, PanelType::Cake_A, PanelType::Cake_D)) {
            ClearLayer(PanelUp_Comp, PanelUp_Img);
            ClearLayer(PanelT_Comp, PanelT_Img);
            ShowNumber(PanelT_Text, false, 0);
            ClearItem();
            PlaceLayer(PanelUn_Comp, PanelUn_Img, pcomp);
            Show(PanelUn_Img_Sub, false);
        } else if (IsUnitKind(kind)) {
            // The extra picture is hidden first, because a belt shows it again just for its open
            // ends. The belt is drawn without saving, as the save follows below.
            PlaceLayer(PanelUn_Comp, PanelUn_Img, pcomp);
            Show(PanelUn_Img_Sub, false);
            if (kind == PanelType::ConveyerBelt)
                ConveyerBeltUpdate(false);
        } else if (IsCover(kind)) {
            // When a layer refuses, the cover is not placed, but the floor laid and the things
            // cleared above remain changed.
            if (CheckBoardMission())
                PlaceLayer(PanelF_Comp, PanelF_Img, pcomp);
        } else if (kind == PanelType::Stele) {
            PlaceLayer(PanelB_Comp, PanelB_Img, pcomp);
            // PanelB_Value has to be set before this call; SetPanel_Click puts the index of the
            // stele's first cell there.
            ShowNumber(PanelB_Text, true, PanelB_Value);
        } else if (kind == PanelType::JellyBearStart || kind == PanelType::FoodArrive) {
            PlaceLayer(PanelT_Comp, PanelT_Img, pcomp);
            Place(PanelT_Img, {40, -70, 0});
            // These markers carry no number, so one left by a warp is dropped.
            PanelT_Value = 0;
            ShowNumber(PanelT_Text, false, 0);
        } else if (kind == PanelType::Warp_Out || kind == PanelType::Warp_In) {
            PlaceLayer(PanelT_Comp, PanelT_Img, pcomp);
            Place(PanelT_Img, {40, kind == PanelType::Warp_Out ? -10.0f : -70.0f, 0});
            // The number is kept when a warp is painted over a warp, so switching between in and
            // out does not lose it.
            ShowNumber(PanelT_Text, true, PanelT_Value);
        } else if (IsCreator(kind)) {
            // A creator stands on the floor alone, so the remaining layers, their labels and the
            // item go first.
            ClearLayer(PanelB_Comp, PanelB_Img);
            ClearLayer(PanelF_Comp, PanelF_Img);
            ClearLayer(PanelUn_Comp, PanelUn_Img);
            Show(PanelUn_Img_Sub, false);
            ClearLayer(PanelT_Comp, PanelT_Img);
            ShowNumber(PanelB_Text, false, 0);
            ShowNumber(PanelT_Text, false, 0);
            ClearItem();
            PlaceLayer(PanelUp_Comp, PanelUp_Img, pcomp);
        } else if (IsCage(kind)) {
            PlaceLayer(PanelUp_Comp, PanelUp_Img, pcomp);
        }
    }
    if (save)
        SaveCopyData();
}

// The selected entry's kind decides which layer is emptied, not what the cell holds: with one unit
// kind selected, a different unit panel is removed as well.
void EBoard::DeletePanel(PanelComp* pcomp)
{
    if (!pcomp)
        return;
    const PanelType kind = pcomp->m_PanelType;
    if (IsUnitKind(kind)) {
        ClearLayer(PanelUn_Comp, PanelUn_Img);
        Show(PanelUn_Img_Sub, false);
    } else if (IsCover(kind)) {
        ClearLayer(PanelF_Comp, PanelF_Img);
    } else if (kind == PanelType::Stele) {
        ClearLayer(PanelB_Comp, PanelB_Img);
        PanelB_Value = 0;
        ShowNumber(PanelB_Text, false, 0);
    } else if (kind == PanelType::Creator_Empty || kind == PanelType::Default_Empty) {
        // Removing an empty floor means laying a full one, and below, removing a full floor leaves
        // an empty one, so the cell keeps a floor layer either way.
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Full, -1), true);
    } else if (kind == PanelType::Default_Full) {
        Reset();
        // Reset leaves the drop arrows alone, so they are cleared separately.
        if (Drop_EBoard)
            Drop_EBoard->Clear();
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Empty, -1), true);
    } else if (IsTopMarker(kind)) {
        ClearLayer(PanelT_Comp, PanelT_Img);
        PanelT_Value = 0;
        ShowNumber(PanelT_Text, false, 0);
    } else if (IsCreator(kind) || IsCage(kind)) {
        ClearLayer(PanelUp_Comp, PanelUp_Img);
    }
    // When the deleted kind had kept items out, the cell gets a random piece back. The test comes
    // after the removal, so it sees just the layers that remain.
    if (!CheckPossbleItem(pcomp) && !Item_Comp && CheckPossbleItem())
        SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
    SaveCopyData();
}

// A refused item leaves the cell as it was and saves nothing, so callers can try without checking
// first.
void EBoard::SetItem(ItemComp* icomp, bool save)
{
    if (!icomp || !CheckPossbleItem())
        return;
    Item_Comp = icomp;
    CopyLook(Item_Img, icomp->m_Image);
    if (save)
        SaveCopyData();
}

void EBoard::DeleteItem(ItemComp* /*icomp*/)
{
    if (!Item_Comp)
        return;
    // The item goes first, so the cell stays empty if no random piece is registered or allowed.
    ClearItem();
    // Control with the right button empties the cell; otherwise it gets a random piece again.
    if (!(Edit_Mgr && Edit_Mgr->isControl))
        SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), false);
    SaveCopyData();
}

void EBoard::SetDropDir(DropComp* dcomp, bool save)
{
    if (!dcomp || !Drop_EBoard)
        return;
    // Directions add up: painting L on a cell that has U leaves both on.
    Drop_EBoard->Set(dcomp->m_DropDir, true);
    if (save)
        SaveCopyData();
}

void EBoard::DeleteDropDir(DropComp* /*dcomp*/)
{
    // Removes all directions, whichever drop entry is selected. The cell is then saved with U, the
    // fallback of an empty set.
    if (Drop_EBoard)
        Drop_EBoard->Clear();
    SaveCopyData();
}

// Replaces the whole set of directions without saving it.
void EBoard::IninDropDir(const std::vector<DROP_DIR>& drop_dirs)
{
    if (!Drop_EBoard)
        return;
    Drop_EBoard->Clear();
    for (DROP_DIR dir : drop_dirs)
        Drop_EBoard->Set(dir, true);
}

std::vector<DROP_DIR> EBoard::DropDirections() const
{
    return Drop_EBoard ? Drop_EBoard->Directions() : std::vector<DROP_DIR>{DROP_DIR::U};
}

void EBoard::ShowDrop(bool shown)
{
    if (Drop_EBoard)
        Drop_EBoard->Show(shown);
}

// The focus picture's own active flag serves as the cell's focus state.
bool EBoard::HasFocus() const
{
    return Etc_Img && Etc_Img->GetObject().ActiveSelf();
}

void EBoard::ShowFocus(bool on)
{
    Show(Etc_Img, on);
}

void EBoard::SetEtc(EtcComp* ecomp)
{
    if (!ecomp || ecomp->m_EtcType != EtcType::Focus)
        return;
    Show(Etc_Img, true);
    // The focus list holds an index once, so painting the cell again adds nothing. It belongs to
    // the stage and not to the cell record, so SaveCopyData is not needed.
    if (CCS && std::find(CCS->focus.begin(), CCS->focus.end(), INDEX) == CCS->focus.end())
        CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc(EtcComp* ecomp)
{
    if (!ecomp)
        return;
    Show(Etc_Img, false);
    if (CCS)
        std::erase(CCS->focus, INDEX);
}

// Rewrites the cell's whole record from its present layers, item and arrows, so callers need not
// say what changed. Before Reset has attached the stage data this does nothing.
void EBoard::SaveCopyData()
{
    if (!CCS)
        return;
    // The drop table is optional in the stage. It is created and filled up with U for the other
    // cells before this cell's index is written.
    if (!CCS->DropDirs)
        CCS->DropDirs.emplace();
    if (CCS->DropDirs->size() < static_cast<std::size_t>(CellCount))
        CCS->DropDirs->resize(CellCount, {DROP_DIR::U});
    (*CCS->DropDirs)[INDEX] = DropDirections();

    std::vector<PanelData>& list = CCS->panels[INDEX].listinfo;
    // The list is rebuilt from nothing, so a removed layer leaves no old entry behind.
    list.clear();
    auto write = [&](const PanelComp* comp, int value, bool belt) {
        if (!comp)
            return;
        PanelData panel;
        panel.paneltype = comp->m_PanelType;
        panel.defence = comp->Defence;
        panel.value = value;
        if (belt)
            panel.addData = m_ConveyerBeltInfo.ToText();
        list.push_back(panel);
    };
    // Floor first, T layer last. The stele's first cell and the warp number travel in value, the
    // belt record in addData.
    write(PanelD_Comp, 0, false);
    write(PanelB_Comp, PanelB_Value, false);
    write(PanelF_Comp, 0, false);
    write(PanelUn_Comp, 0, IsKind(PanelUn_Comp, PanelType::ConveyerBelt));
    write(PanelUp_Comp, 0, false);
    write(PanelT_Comp, PanelT_Value, false);

    CCS->items[INDEX] = Item_Comp ? Item_Comp->m_ItemType : ItemType::None;
    CCS->colors[INDEX] = Item_Comp ? Item_Comp->m_ColorType : ColorType::None;
    // The editor is told last, when the record is complete.
    if (Edit_Mgr)
        Edit_Mgr->TextInfoUpdate();
}

// Paints by click or drag. Kinds that cover several cells start from this cell as their top left
// corner and are spread over the neighbours; the rest go to SetPanel directly.
void EBoard::SetPanel_Click(PanelComp* pcomp)
{
    if (!pcomp)
        return;
    const PanelType kind = pcomp->m_PanelType;
    const int i = INDEX;
    if (kind == PanelType::Cake_A || kind == PanelType::JewelTree_A) {
        const bool cake = kind == PanelType::Cake_A;
        SetPanel(pcomp, true);
        // Parts beyond the grid's edge are left out; they never wrap to another row.
        const bool right = X + 1 < Width;
        const bool below = Y + 1 < Height;
        // The first part lies here, B to the right, C below and D diagonally. In the last column
        // just A and C are placed.
        const std::pair<bool, std::pair<int, PanelType>> parts[] = {
            {right, {i + 1, cake ? PanelType::Cake_B : PanelType::JewelTree_B}},
            {below, {i + Width, cake ? PanelType::Cake_C : PanelType::JewelTree_C}},
            {right && below, {i + Width + 1, cake ? PanelType::Cake_D : PanelType::JewelTree_D}},
        };
        // The parts use the clicked entry's defence. A part without such an entry in the palette
        // is skipped, since SetPanel ignores null.
        for (const auto& [fits, part] : parts)
            if (fits)
                if (EBoard* cell = Cell(part.first))
                    cell->SetPanel(CompManager::GetPanelComp(part.second, pcomp->Defence), true);
        return;
    }
    if (kind == PanelType::Stele) {
        int w = 0, h = 0;
        // A stele is placed whole or not at all: shape 4 needs three columns from X and two rows
        // from Y.
        if (!SteleSize(pcomp->Defence, w, h) || X + w > Width || Y + h > Height)
            return;
        std::vector<EBoard*> cells;
        for (int dy = 0; dy < h; ++dy)
            for (int dx = 0; dx < w; ++dx)
                if (EBoard* cell = Cell(i + dx + Width * dy))
                    cells.push_back(cell);
        // The overlap test covers the whole area before the first cell changes, so a refusal
        // leaves no partial stele.
        if (std::any_of(cells.begin(), cells.end(), [](const EBoard* c) { return IsKind(c->PanelB_Comp, PanelType::Stele); }))
            return;
        for (EBoard* cell : cells) {
            // The shared first index ties the cells together. It is set before SetPanel, which
            // shows and saves it.
            cell->PanelB_Value = i;
            cell->SetPanel(pcomp, true);
        }
        return;
    }
    // A belt painted anew stands alone until a drag joins it: it must not pass for a part of the
    // belt that starts at cell 0, which the default record names.
    if (kind == PanelType::ConveyerBelt && !IsKind(PanelUn_Comp, PanelType::ConveyerBelt))
        m_ConveyerBeltInfo = ConveyerBeltInfo{ConveyerBeltType::Start, ConveyerBeltDir::Left, ConveyerBeltDir::Right, INDEX};
    SetPanel(pcomp, true);
}

// Works on columns and rows, not on the index difference, so the last cell of a row and the first
// of the next are not neighbours. A diagonal has distance 2 and does not count either.
bool EBoard::IsArroundBoard(int c, int o)
{
    const int cx = c % Width, cy = c / Width, ox = o % Width, oy = o / Width;
    return std::abs(cx - ox) + std::abs(cy - oy) == 1;
}

// Gives the side of c on which o lies, meant for neighbours. Columns are compared first, so a
// diagonal cell would count as left or right.
ConveyerBeltDir EBoard::GetArroundDir(int c, int o)
{
    const int cx = c % Width, cy = c / Width, ox = o % Width, oy = o / Width;
    if (ox < cx)
        return ConveyerBeltDir::Left;
    if (ox > cx)
        return ConveyerBeltDir::Right;
    if (oy < cy)
        return ConveyerBeltDir::Top;
    return ConveyerBeltDir::Bottom;
}

ConveyerBeltDir EBoard::GeDirOtherBoard(int c, int o)
{
    return GetArroundDir(c, o);
}

// Turns a stroke into one belt; cells must be in the order they were crossed. Over 5, 6, 7 in one
// row, 5 becomes the start, 6 the middle and 7 the end, each entered from the left and left to the
// right, and all three carry 5 as WaropIndex.
void EBoard::ConveyerBeltSetting(const std::vector<EBoard*>& cells)
{
    if (cells.size() < 2)
        return;
    const int first = cells.front()->INDEX;
    for (std::size_t k = 0; k < cells.size(); ++k) {
        ConveyerBeltInfo& info = cells[k]->m_ConveyerBeltInfo;
        info.Type = k == 0 ? ConveyerBeltType::Start : k + 1 == cells.size() ? ConveyerBeltType::End : ConveyerBeltType::Mid;
        info.Dir_In = k == 0 ? ConveyerBeltDir::Left : GetArroundDir(cells[k]->INDEX, cells[k - 1]->INDEX);
        info.Dir_Out = k + 1 == cells.size() ? ConveyerBeltDir::Right : GetArroundDir(cells[k]->INDEX, cells[k + 1]->INDEX);
        info.WaropIndex = first;
    }
    // Drawing waits until all records are set, because closing a loop looks at the record of the
    // belt's other end.
    for (EBoard* cell : cells)
        cell->ConveyerBeltUpdate(true);
}

// Draws the belt from its record, joins two ends that meet, then marks an open end. A cell without
// a belt is just saved when asked, as a stroke may include one.
void EBoard::ConveyerBeltUpdate(bool save)
{
    if (!IsKind(PanelUn_Comp, PanelType::ConveyerBelt) || !PanelUn_Img) {
        if (save)
            SaveCopyData();
        return;
    }
    ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    auto drawBelt = [&] {
        const int in = static_cast<int>(info.Dir_In);
        const int out = static_cast<int>(info.Dir_Out);
        engine::Transform& t = PanelUn_Img->GetTransform();
        // Opposite sides lie two apart in ConveyerBeltDir, which makes the belt straight. The
        // other cases use the bend picture, flipped over by 180 degrees about X when the turn runs
        // the other way.
        if (std::abs(in - out) == 2) {
            PanelUn_Img->SetSprite(BoardAtlas, ConveyerBelt1);
            t.SetLocalEuler({0, 0, in * -90.0f});
        } else if (Extensions::Next(info.Dir_Out) == info.Dir_In) {
            PanelUn_Img->SetSprite(BoardAtlas, ConveyerBelt2);
            t.SetLocalEuler({0, 0, in * -90.0f});
        } else {
            PanelUn_Img->SetSprite(BoardAtlas, ConveyerBelt2);
            t.SetLocalEuler({180, 0, in * 90.0f});
        }
    };
    drawBelt();

    // A belt whose two ends meet closes into a loop; a two-cell belt never does.
    if ((info.Type == ConveyerBeltType::End || info.Type == ConveyerBeltType::Start) && Edit_Mgr) {
        // The partner is the opposite end with the same WaropIndex, so ends of different belts are
        // not joined.
        const ConveyerBeltType other = info.Type == ConveyerBeltType::End ? ConveyerBeltType::Start : ConveyerBeltType::End;
        EBoard* partner = nullptr;
        for (EBoard* cell : Edit_Mgr ? Edit_Mgr->m_ListEBoard : std::vector<EBoard*>{})
            if (cell != this && IsKind(cell->PanelUn_Comp, PanelType::ConveyerBelt) &&
                cell->m_ConveyerBeltInfo.Type == other && cell->m_ConveyerBeltInfo.WaropIndex == info.WaropIndex)
                partner = cell;
        if (partner && IsArroundBoard(INDEX, partner->INDEX)) {
            ConveyerBeltInfo& p = partner->m_ConveyerBeltInfo;
            // In a stroke right, down, left over a square of four, the end lies below the start.
            // Its way out becomes Top, the start's way in becomes Bottom, and the belt runs round.
            const ConveyerBeltDir toPartner = GetArroundDir(INDEX, partner->INDEX);
            const ConveyerBeltDir toThis = GetArroundDir(partner->INDEX, INDEX);
            // The partner must not already be this cell's neighbour along the belt.
            const bool linked = info.Type == ConveyerBeltType::End ? info.Dir_In == toPartner : info.Dir_Out == toPartner;
            if (!linked) {
                if (info.Type == ConveyerBeltType::End) {
                    info.Dir_Out = toPartner;
                    p.Dir_In = toThis;
                } else {
                    info.Dir_In = toPartner;
                    p.Dir_Out = toThis;
                }
                // Both cells become Mid before the partner is updated. Its own call then skips
                // this block, which ends the recursion.
                info.Type = ConveyerBeltType::Mid;
                p.Type = ConveyerBeltType::Mid;
                // The first drawing used the old direction, so this cell is drawn again.
                drawBelt();
                partner->ConveyerBeltUpdate(true);
            }
        }
    }

    if (PanelUn_Img_Sub) {
        if (info.Type == ConveyerBeltType::Mid) {
            Show(PanelUn_Img_Sub, false);
        } else {
            // The open side is the way in at the start and the way out at the end. The marker sits
            // 30 units from the point (40, -40) towards that side.
            const ConveyerBeltDir side = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
            PanelUn_Img_Sub->SetSprite(BoardAtlas, ConveyerBelt3);
            engine::Transform& t = PanelUn_Img_Sub->GetTransform();
            switch (side) {
            case ConveyerBeltDir::Left: t.SetLocalPosition({10, -40, 0}); t.SetLocalEuler({0, 0, 90}); break;
            case ConveyerBeltDir::Top: t.SetLocalPosition({40, -10, 0}); t.SetLocalEuler({0, 0, 0}); break;
            case ConveyerBeltDir::Right: t.SetLocalPosition({70, -40, 0}); t.SetLocalEuler({0, 0, 90}); break;
            case ConveyerBeltDir::Bottom: t.SetLocalPosition({40, -70, 0}); t.SetLocalEuler({0, 0, 0}); break;
            }
            Show(PanelUn_Img_Sub, true);
        }
    }
    if (save)
        SaveCopyData();
}

// The casts are unchecked, so m_CompType must match the entry's class; the caller makes sure comp
// is not null.
void EBoard::OnLeftSingleDown(Comp* comp)
{
    switch (comp->m_CompType) {
    case CompType::Item: SetItem(static_cast<ItemComp*>(comp), true); break;
    case CompType::Panel: SetPanel_Click(static_cast<PanelComp*>(comp)); break;
    case CompType::Drop: SetDropDir(static_cast<DropComp*>(comp), true); break;
    case CompType::Etc: SetEtc(static_cast<EtcComp*>(comp)); break;
    }
}

void EBoard::OnRightSingleDown(Comp* comp)
{
    switch (comp->m_CompType) {
    case CompType::Item: DeleteItem(static_cast<ItemComp*>(comp)); break;
    case CompType::Panel: DeletePanel(static_cast<PanelComp*>(comp)); break;
    case CompType::Drop: DeleteDropDir(static_cast<DropComp*>(comp)); break;
    case CompType::Etc: DeleteEtc(static_cast<EtcComp*>(comp)); break;
    }
}

// Begins a stroke and applies the selected entry to the pressed cell. The button is remembered
// because the enter events of the following cells do not use one; the middle button does nothing.
void EBoard::EventPointerDown(engine::PointerButton button)
{
    if (button == engine::PointerButton::Middle)
        return;
    isDown = true;
    Comp* comp = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    if (button == engine::PointerButton::Right) {
        isLeftDown = false;
        if (comp)
            OnRightSingleDown(comp);
        return;
    }
    isLeftDown = true;
    // The stroke starts anew with this cell, so cells of an earlier one cannot slip into a belt.
    List_EBoard.clear();
    List_EBoard.push_back(this);
    if (comp)
        OnLeftSingleDown(comp);
}

void EBoard::EventPointerEnter()
{
    MouseOver = true;
    Comp* comp = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    if (!comp || !isDown)
        return;
    if (isLeftDown) {
        // A cell crossed twice joins a belt once.
        if (std::find(List_EBoard.begin(), List_EBoard.end(), this) != List_EBoard.end())
            return;
        // Cells are collected for whatever entry is selected; the list keeps a piece from being
        // painted twice and gives the belt its order.
        List_EBoard.push_back(this);
        OnLeftSingleDown(comp);
    } else {
        // A right stroke keeps no list, so a cell entered again is deleted again.
        OnRightSingleDown(comp);
    }
}

void EBoard::EventPointerExit()
{
    MouseOver = false;
}

// A belt is joined on release, as the last cell and the directions between cells are known just
// then. A single clicked belt cell keeps the standalone record SetPanel_Click gave it.
void EBoard::EventPointerUp()
{
    isDown = false;
    Comp* comp = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    // The cast gives null for no selection or another class of entry, and IsKind takes null.
    auto* panel = dynamic_cast<PanelComp*>(comp);
    if (isLeftDown && IsKind(panel, PanelType::ConveyerBelt) && List_EBoard.size() >= 2)
        ConveyerBeltSetting(List_EBoard);
    List_EBoard.clear();
}

void EBoard::OnPointerPress(const engine::PointerEvent& e) { EventPointerDown(e.button); }
void EBoard::OnPointerEnter(const engine::PointerEvent&) { EventPointerEnter(); }
void EBoard::OnPointerExit(const engine::PointerEvent&) { EventPointerExit(); }
void EBoard::OnPointerRelease(const engine::PointerEvent&) { EventPointerUp(); }

// Handles the wheel over this cell: with control it changes a warp's number, without it it turns
// the open end of a belt.
void EBoard::OnFrame()
{
    engine::Input& input = engine::Input::Get();
    const float wheel = input.WheelDelta();
    if (wheel == 0)
        return;
    // Without a held button the engine tells no enter or exit, so the pointer is looked up.
    std::optional<engine::Input::Hit> hit = input.HitTest(input.PointerScreen());
    MouseOver = hit && &hit->collider->GetObject() == &GetObject();
    if (!MouseOver)
        return;
    AxiScrollWheel = wheel;
    const bool down = wheel < 0;
    const bool control = Edit_Mgr && Edit_Mgr->isControl;
    if (control && (IsKind(PanelT_Comp, PanelType::Warp_In) || IsKind(PanelT_Comp, PanelType::Warp_Out))) {
        // Wheel down lowers the number but stops at 0; wheel up has no limit here.
        PanelT_Value = down ? std::max(0, PanelT_Value - 1) : PanelT_Value + 1;
        ShowNumber(PanelT_Text, true, PanelT_Value);
        SaveCopyData();
    } else if (!control && IsKind(PanelUn_Comp, PanelType::ConveyerBelt)) {
        ConveyerBeltInfo& info = m_ConveyerBeltInfo;
        // A middle piece has both sides fixed by its neighbours, so there is nothing to turn.
        if (info.Type == ConveyerBeltType::Mid)
            return;
        // The reference writes straight into the record. The update after it redraws and saves,
        // and may close the loop if the other end lies beside this cell.
        ConveyerBeltDir& dir = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
        dir = down ? Extensions::Next(dir) : Extensions::Before(dir);
        ConveyerBeltUpdate(true);
    }
}

void EBoard::Load(const engine::TemplateFields& fields)
{
    auto sprite = [&](const char* key) { return fields.ComponentAt<engine::UISprite>(key); };
    PanelD_Img = sprite("PanelD_Img");
    PanelB_Img = sprite("PanelB_Img");
    PanelF_Img = sprite("PanelF_Img");
    PanelUn_Img = sprite("PanelUn_Img");
    Item_Img = sprite("Item_Img");
    PanelUp_Img = sprite("PanelUp_Img");
    PanelT_Img = sprite("PanelT_Img");
    PanelUn_Img_Sub = sprite("PanelUn_Img_Sub");
    Etc_Img = sprite("Etc_Img");
    PanelB_Text = fields.ComponentAt<engine::UILabel>("PanelB_Text");
    PanelT_Text = fields.ComponentAt<engine::UILabel>("PanelT_Text");
    Drop_EBoard = fields.ComponentAt<DropEBoard>("Drop_EBoard");
    // The current names are passed as defaults for fields the template does not give.
    PanelD_Spr1 = fields.String("PanelD_Spr1", PanelD_Spr1);
    PanelD_Spr2 = fields.String("PanelD_Spr2", PanelD_Spr2);
    ConveyerBelt1 = fields.String("ConveyerBelt1", ConveyerBelt1);
    ConveyerBelt2 = fields.String("ConveyerBelt2", ConveyerBelt2);
    ConveyerBelt3 = fields.String("ConveyerBelt3", ConveyerBelt3);
}
