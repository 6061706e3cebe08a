/*
 * Runs one cell of the field: the piece and the stack of panels it holds, their bursts and scores,
 * and the refill. Init resets the cell for a stage; after that the panel builders and GenItem fill
 * it. A burst passes through tasks: the piece gets a completion callback, the callback may hit the
 * panels, and a second task removes or replaces the piece. GravityDropItemRow walks from a cell up
 * its feed path and pulls, warps or spawns pieces. IsItemBrusting, IsPanelBrusting and IsDropAnim
 * link these parts, because the tests for matching, dropping and bursting read them.
 */
#include "game/board/Board.h"

#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/Panel.h"
#include "game/board/PanelManager.h"
#include "game/board/panels/BottleCagePanel.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/EmptyPanel.h"
#include "game/board/panels/RingPanel.h"
#include "game/board/panels/StelePanel.h"
#include "game/core/Debug.h"
#include "game/core/MatchDefine.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/UIMask.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace {

// Distance between neighbouring cell centres. Rows count downwards while y grows upwards, so the
// cell at x 2, y 3 lies at 2 * Pitch, -3 * Pitch.
constexpr float Pitch = MatchDefine::BoardWidth;
constexpr float Half = MatchDefine::BoardWidth / 2;

// Compares bare addresses, so one Panel pointer can be searched for in lists of derived panel
// types. This needs the Panel part to start at the same address as the whole object.
template <class T>
void Erase(std::vector<T*>& list, const void* item)
{
    std::erase_if(list, [item](const T* p) { return static_cast<const void*>(p) == item; });
}

// Without a pool the object is only switched off, not destroyed.
void ReturnToPool(engine::Object& object)
{
    if (ObjectPool* pool = ObjectPool::Instance())
        pool->Restore(object);
    else
        object.SetActive(false);
}

} // namespace

void Board::OnBegin()
{
    m_matchMgr = MatchManager::Instance();
    m_itemMgr = ItemManager::Instance();
}

// Takes this cell out of the list that GenPanel added it to, so the list keeps no pointer to a
// released cell.
void Board::OnRelease() { Erase(ListMagicColorBoard, this); }

// The lookup stands in while OnBegin has not yet filled the cached pointer.
MatchManager* Board::MatchMgr() const { return m_matchMgr ? m_matchMgr : MatchManager::Instance(); }

ItemManager* Board::ItemMgr() const { return m_itemMgr ? m_itemMgr : ItemManager::Instance(); }

engine::Vec3 Board::GetBoardPos() const { return GetTransform().Position(); }

// May run again on a cell that was used before. The stage is kept by pointer, so it must live as
// long as the cell still spawns pieces or looks up warps from it.
void Board::Init(int x, int y, const Stage& stage)
{
    X = x;
    Y = y;
    m_stage = &stage;

    // Cells are numbered row by row, nine to a row: x 4, y 2 gives 22.
    std::size_t index = static_cast<std::size_t>(x + 9 * y);
    m_PossibleDropDirs.clear();
    if (stage.DropDirs && index < stage.DropDirs->size())
        m_PossibleDropDirs = (*stage.DropDirs)[index];
    else
        Util::Debug::LogWarning("Board::Init: no drop directions for cell " + std::to_string(index) + "; falling from above");
    SeleteDropIndex = 0;
    IsListDrop = false;
    // List is a marker among the directions, not a direction itself. It is moved into IsListDrop
    // so that SeleteDropIndex can only pick real directions.
    auto list = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), DROP_DIR::List);
    if (list != m_PossibleDropDirs.end()) {
        m_PossibleDropDirs.erase(list);
        IsListDrop = true;
    }
    // A cell must fall from somewhere; an empty list would leave DropDir without an entry.
    if (m_PossibleDropDirs.empty())
        m_PossibleDropDirs.push_back(DROP_DIR::U);

    GetTransform().SetLocalPosition({Pitch * x, -Pitch * y, 0});
    LinkNeighbours();

    IsItemBrusting = false;
    IsPanelBrusting = false;
    PanelBrustingCount = 0;
    IsDropAnim = false;
    ItemDestroy();
    PanelDestroy();

    // The panel builders only ever set these flags to true. Without this reset a reused cell would
    // keep the creators, warps and belts of the stage before.
    IsCreatorEmpty = IsCreatorFood = IsCreatorSprial = IsCreatorTimeBomb = false;
    IsCreatorFoodSprial = IsCreatorFoodTimeBomb = IsCreatorSprialTimeBomb = false;
    IsCreatorKey = IsCreatorKeyFood = IsCreatorKeyTimeBomb = false;
    IsWarpInBoard = IsWarpOutBoard = IsConveyerBeltBoard = false;
    IsCakeBoard = IsJamBoard = IsRingBoard = false;
    m_warpInBoard = m_warpOutBoard = nullptr;
    m_warpInPanel = m_warpOutPanel = nullptr;

    StopAllTasks();
    // A burst stopped with the last stage must leave nothing pending for this one: no score
    // display waiting, no special piece promised, no delayed hit.
    CancelAllInvokes();
    m_ScoreShowing = false;
    m_BrustScore = 0;
    m_ItemScoreDelay = false;
    m_PanelScoreDelay = false;
    m_NextItemType = ItemType::None;
    IsMatchBrust = false;
    // Decides which side SideDrop asks first; SideDrop turns it round later when the other side
    // had to help.
    Side_Dir = engine::Random::Chance() ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// Forgets the entries without returning anything to the pool. Ring and bottle panels also sit in
// the m_listPanel of their cells, and PanelDestroy gives them back from there.
void Board::Clear()
{
    ListMagicColorBoard.clear();
    ListBottlePanel.clear();
    ListRingPanel.clear();
}

// These panels are in no cell's m_listPanel, so PanelDestroy does not reach them and they must go
// back from here. Inactive ones are skipped, so a panel already switched off is not returned
// again. WarpCount starts over because GenSpecialPanel counts the entrances anew.
void Board::SpecialPanelDestory()
{
    WarpCount = 0;
    auto giveBack = [](auto& list) {
        for (auto* panel : list)
            if (panel && panel->GetObject().ActiveSelf())
                ReturnToPool(panel->GetObject());
        list.clear();
    };
    giveBack(ListWarpPanel);
    giveBack(ListFoodArvPanel);
    giveBack(ListBearStartPanel);
    giveBack(ListConveyerBeltPanel);
}

// Removes the panel from the lists by address alone and leaves the panel itself untouched. The
// cell's stack and its default panel are not covered.
void Board::ForgetPanel(const Panel* panel)
{
    Erase(ListWarpPanel, panel);
    Erase(ListFoodArvPanel, panel);
    Erase(ListBearStartPanel, panel);
    Erase(ListRingPanel, panel);
    Erase(ListBottlePanel, panel);
    Erase(ListConveyerBeltPanel, panel);
}

// Turns the number of the kind into a local z. A kind numbered 12 lies at 0.12; zero and negative
// kinds get a further -0.5, so -3 lies at -0.53.
float Board::GetPanelDepth(PanelType type)
{
    float t = static_cast<float>(static_cast<int>(type));
    return t > 0 ? t / 100.0f : t / 100.0f - 0.5f;
}

inline Board* Board::At(int x, int y) const
{
    MatchManager* mm = m_matchMgr ? m_matchMgr : MatchManager::Instance();
    return mm ? mm->GetBoard(x, y) : nullptr;
}

namespace {

// Column and row steps to a neighbour. The refill walk asks for neighbours of most cells every
// frame, so each lookup is one step and one bounds check, with no chain of calls.
struct Step {
    int dx, dy;
};
// Indexed by the value of DROP_DIR and by the side numbers given to Near: up, down, left, right. A
// dy of -1 is the row above. A new order here would also change what Top, Bottom, Left and Right
// return.
constexpr Step kDropSteps[] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// Indexed by the value of SQR_DIR. Entries 1 to 4 repeat kDropSteps in the same order, which is
// why the lookup can use Near(i - 1) for them; the last four are the diagonals.
constexpr Step kSquareSteps[] = {{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};

} // namespace

// Stores the four straight neighbours and marks them valid only once the manager holds the full
// number of cells. The mark is cleared first, so links from an earlier call do not count while
// they are rewritten.
void Board::LinkNeighbours()
{
    m_HasNear = false;
    for (int i = 0; i < 4; ++i)
        m_Near[i] = At(X + kDropSteps[i].dx, Y + kDropSteps[i].dy);
    // A field still being made would leave later cells out.
    MatchManager* mm = MatchMgr();
    m_HasNear = mm && static_cast<int>(mm->m_ListBoard.size()) == MatchDefine::MaxX * MatchDefine::MaxY;
}

Board* Board::LookUpNear(int side) const { return At(X + kDropSteps[side].dx, Y + kDropSteps[side].dy); }

Board* Board::Top() const { return Near(0); }
Board* Board::Bottom() const { return Near(1); }
Board* Board::Left() const { return Near(2); }
Board* Board::Right() const { return Near(3); }
Board* Board::TopLeft() const { return At(X - 1, Y - 1); }
Board* Board::TopRight() const { return At(X + 1, Y - 1); }
Board* Board::BottomLeft() const { return At(X - 1, Y + 1); }
Board* Board::BottomRight() const { return At(X + 1, Y + 1); }

// The cast to unsigned turns a negative value into a very large one, so a single comparison
// rejects both ends of the range.
Board* Board::operator[](DROP_DIR dir) const
{
    const auto i = static_cast<unsigned>(dir);
    if (i >= std::size(kDropSteps))
        return nullptr;
    return Near(static_cast<int>(i));
}

// Straight neighbours come from the stored links, while diagonals are looked up on each call.
Board* Board::operator[](SQR_DIR dir) const
{
    const auto i = static_cast<unsigned>(dir);
    if (i == 0 || i >= std::size(kSquareSteps))
        return nullptr;
    if (i <= 4)
        return Near(static_cast<int>(i) - 1);
    return At(X + kSquareSteps[i].dx, Y + kSquareSteps[i].dy);
}

// Lets callers loop over the sides from 0 to 3. The order differs from that of Near in the last
// two places: side 2 is the right-hand cell, which is Near(3).
Board* Board::operator[](int side) const
{
    // Top, bottom, right, left.
    constexpr int kNear[] = {0, 1, 3, 2};
    const auto i = static_cast<unsigned>(side);
    if (i >= std::size(kNear))
        return nullptr;
    return Near(kNear[i]);
}

// Only selects among the directions the cell already has; another direction leaves the selection
// as it was.
void Board::SetDropDir(DROP_DIR dir)
{
    auto it = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), dir);
    if (it != m_PossibleDropDirs.end())
        SeleteDropIndex = static_cast<int>(it - m_PossibleDropDirs.begin());
}

// Gives one entry for each possible direction, in the order of the list. An entry is null where no
// neighbour exists, so callers test each one.
std::vector<Board*> Board::Drops() const
{
    std::vector<Board*> out;
    out.reserve(m_PossibleDropDirs.size());
    for (DROP_DIR d : m_PossibleDropDirs)
        out.push_back((*this)[d]);
    return out;
}

// The cell beside the feed, with left and right turning along with the direction of fall. Fed from
// above, cell 3, 5 gets cell 2, 4. Fed from the left, its feed is 2, 5 and the result is the cell
// below that, 2, 6.
Board* Board::DropLeft() const
{
    Board* feed = Drop();
    if (!feed)
        return nullptr;
    switch (DropDir()) {
    case DROP_DIR::U: return feed->Left();
    case DROP_DIR::D: return feed->Right();
    case DROP_DIR::L: return feed->Bottom();
    case DROP_DIR::R: return feed->Top();
    default: return nullptr;
    }
}

// Mirror image of DropLeft: fed from above, cell 3, 5 gets cell 4, 4.
Board* Board::DropRight() const
{
    Board* feed = Drop();
    if (!feed)
        return nullptr;
    switch (DropDir()) {
    case DROP_DIR::U: return feed->Right();
    case DROP_DIR::D: return feed->Left();
    case DROP_DIR::L: return feed->Top();
    case DROP_DIR::R: return feed->Bottom();
    default: return nullptr;
    }
}

// A warp exit is fed by its paired entrance instead of the neighbour in its drop direction. The
// result is null when the stage holds no partner.
Board* Board::RealDrop() const { return IsWarpOutBoard ? m_warpInBoard : Drop(); }

// The reverse of Drop: the neighbours that could take a piece from this cell. Warp exits are left
// out because their pieces come from the entrance. A neighbour with several directions counts even
// while another one is selected, since it may still switch to this cell.
std::vector<Board*> Board::DropReference() const
{
    std::vector<Board*> out;
    if (IsPanelFixed())
        return out;
    for (int side = 0; side < 4; ++side) {
        Board* n = (*this)[side];
        if (!n || n->IsPanelFixed() || n->IsWarpOutBoard)
            continue;
        if (n->Drop() == this) {
            out.push_back(n);
        } else if (n->m_PossibleDropDirs.size() > 1) {
            for (Board* d : n->Drops())
                if (d == this)
                    out.push_back(n);
        }
    }
    return out;
}

// Searches like DropReference, but it does not look at fixed panels or warps and leaves out
// Creator_Empty neighbours instead.
std::vector<Board*> Board::GravityReference() const
{
    std::vector<Board*> out;
    for (int side = 0; side < 4; ++side) {
        Board* n = (*this)[side];
        if (!n || n->IsCreatorEmpty)
            continue;
        if (n->Drop() == this) {
            out.push_back(n);
        } else if (n->m_PossibleDropDirs.size() > 1) {
            for (Board* d : n->Drops())
                if (d == this)
                    out.push_back(n);
        }
    }
    return out;
}

// The list starts with this cell and follows one direction to the edge of the field. A positive
// rimit caps the whole list, so 3 gives this cell and at most two more; zero or less sets no cap.
std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) const
{
    std::vector<Board*> out;
    for (Board* b = const_cast<Board*>(this); b; b = (*b)[dir]) {
        out.push_back(b);
        if (rimit > 0 && static_cast<int>(out.size()) >= rimit)
            break;
        if (dir == SQR_DIR::NONE)
            break;
    }
    return out;
}

// Covers a square of 2 * range + 1 cells a side, row by row from the upper left, without the
// places outside the field. With onlyboundary just the outer ring stays: range 2 gives up to 16 of
// the 25 cells.
std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const
{
    std::vector<Board*> out;
    for (int dy = -range; dy <= range; ++dy)
        for (int dx = -range; dx <= range; ++dx) {
            if (onlyboundary && std::abs(dx) != range && std::abs(dy) != range)
                continue;
            if (Board* b = At(X + dx, Y + dy))
                out.push_back(b);
        }
    return out;
}

// Here the centre is a block of 2x2 cells with this one at its upper left, so the square reaches
// one cell further right and down. Range 1 covers 4x4 cells, 12 of them on the boundary.
std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const
{
    std::vector<Board*> out;
    for (int dy = -range; dy <= range + 1; ++dy)
        for (int dx = -range; dx <= range + 1; ++dx) {
            bool edge = dx == -range || dx == range + 1 || dy == -range || dy == range + 1;
            if (onlyboundary && !edge)
                continue;
            if (Board* b = At(X + dx, Y + dy))
                out.push_back(b);
        }
    return out;
}

// Points from the cell towards its feed, the opposite of the way a piece moves. GenItem uses it to
// start a falling piece one pitch outside the cell.
engine::Vec3 Board::GetDropVector() const
{
    switch (DropDir()) {
    case DROP_DIR::U: return {0, 1, 0};
    case DROP_DIR::D: return {0, -1, 0};
    case DROP_DIR::L: return {-1, 0, 0};
    case DROP_DIR::R: return {1, 0, 0};
    default: return {0, 1, 0};
    }
}

// Points the way a piece moves, one pitch long, with a small step in z. WarpOutItemCreate
// subtracts it to find the start of a slide, and WarpInItemDestroy adds it to find the end.
engine::Vec3 Board::GetWarpDropVector() const
{
    switch (DropDir()) {
    case DROP_DIR::U: return {0, -Pitch, 0.02f};
    case DROP_DIR::D: return {0, Pitch, 0.02f};
    case DROP_DIR::L: return {Pitch, 0, 0.02f};
    case DROP_DIR::R: return {-Pitch, 0, 0.02f};
    default: return {0, 1, 0};
    }
}

// The middle of the edge through which pieces leave the cell, moved outwards by margin. Fed from
// above with margin 0, this is 0, -Half.
engine::Vec3 Board::GetDropPanelPostion(PanelType type, float margin) const
{
    float m = margin + Half;
    float z = GetPanelDepth(type);
    switch (DropDir()) {
    case DROP_DIR::D: return {0, m, z};
    case DROP_DIR::L: return {m, 0, z};
    case DROP_DIR::R: return {-m, 0, z};
    default: return {0, -m, z};
    }
}

engine::Vec3 Board::GetDropPanelPostion(PanelType type, float x, float y) const { return {x, y, GetPanelDepth(type)}; }

// Falling from above is the unrotated case, and it also serves as the fallback for an unknown
// direction.
void Board::SetDropRotation(engine::Transform& trans) const
{
    float degrees = 0;
    switch (DropDir()) {
    case DROP_DIR::D: degrees = 180; break;
    case DROP_DIR::L: degrees = 90; break;
    case DROP_DIR::R: degrees = -90; break;
    default: break;
    }
    trans.SetLocalEuler({0, 0, degrees});
}

bool Board::IsItemExist() const { return m_item != nullptr; }
bool Board::IsItemMatch() const { return m_item && m_item->Match; }
bool Board::IsItemSwitch() const { return m_item && m_item->Switch; }
bool Board::IsItemDrop() const { return m_item && m_item->Drop; }
bool Board::IsItemBrust() const { return m_item && m_item->m_Brust; }
bool Board::IsItemArountBrust() const { return m_item && m_item->ArountBrust; }
bool Board::IsItemHaveNextItem() const { return m_item && m_item->HaveNextItem; }

namespace {

// True for an empty stack, so a cell without panels forbids nothing.
template <class Pred>
bool All(const std::vector<Panel*>& stack, Pred pred)
{
    return std::all_of(stack.begin(), stack.end(), [&](const Panel* p) { return pred(*p); });
}

// False for an empty stack.
template <class Pred>
bool Any(const std::vector<Panel*>& stack, Pred pred)
{
    return std::any_of(stack.begin(), stack.end(), [&](const Panel* p) { return pred(*p); });
}

} // namespace

// A permission needs the consent of each panel in the stack, so one refusal is enough to block it.
// The traits further down ask for a single panel that has them. The default panel is kept outside
// the stack and has no say in either.
bool Board::IsPanelItemExist() const { return All(m_listPanel, [](const Panel& p) { return p.ItemExist; }); }
bool Board::IsPanelItemDrop() const { return All(m_listPanel, [](const Panel& p) { return p.ItemDrop; }); }
bool Board::IsPanelItemMatch() const { return All(m_listPanel, [](const Panel& p) { return p.ItemMatch; }); }
bool Board::IsPanelItemSwitch() const { return All(m_listPanel, [](const Panel& p) { return p.ItemSwitch; }); }
bool Board::IsPanelItemBrust() const { return All(m_listPanel, [](const Panel& p) { return p.ItemBrust; }); }
bool Board::IsPanelBrust() const { return All(m_listPanel, [](const Panel& p) { return p.PanelBrust; }); }
bool Board::IsPanelDestory() const { return All(m_listPanel, [](const Panel& p) { return p.PanelDestroy; }); }
bool Board::IsPanelArountBrust() const { return Any(m_listPanel, [](const Panel& p) { return p.ArountBrust; }); }
bool Board::IsPanelTogetherMission() const { return Any(m_listPanel, [](const Panel& p) { return p.TogetherMission; }); }
// A panel that lets a piece be in the cell but keeps it from falling.
bool Board::IsPanelCage() const { return Any(m_listPanel, [](const Panel& p) { return p.ItemExist && !p.ItemDrop; }); }
// A panel that allows no piece and cannot be destroyed either, so the refill treats the cell as a
// wall.
bool Board::IsPanelFixed() const { return Any(m_listPanel, [](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; }); }
bool Board::IsPanelNeverMission() const
{
    return Any(m_listPanel, [](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
}
// Looks at the last panel only, the end of the stack from which PanelBrust starts.
bool Board::IsPanelBrustDestroy() const
{
    return !m_listPanel.empty() && m_listPanel.back()->PanelBrust && m_listPanel.back()->PanelDestroy;
}
bool Board::IsNowPanelBrust() const { return !m_listPanel.empty() && m_listPanel.back()->PanelBrust; }
bool Board::IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
bool Board::IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
bool Board::IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
bool Board::IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
// A burst already running on the piece rules out a second one.
bool Board::IsNowItemBrust() const { return m_item && IsPanelItemBrust() && IsItemBrust() && !IsItemBrusting; }
bool Board::IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !IsPanelBrusting; }
bool Board::IsNowBoardBrust() const { return IsNowItemBrust() || (IsPanelBrustDestroy() && !IsPanelBrusting); }

bool Board::IsNowItemDrop() const
{
    if (IsItemBrusting || IsDropAnim || !IsItemDrop() || !IsPanelItemDrop())
        return false;
    // Each trip through a warp raises the piece's pass count, and an entrance lets it through only
    // while that is below WarpCount. With two entrances a piece that has passed twice stays put,
    // so a loop of warps cannot carry it round for ever.
    return !IsWarpInBoard || m_item->m_WarpPassCount < WarpCount;
}

// Asks whether anything fixed in the cell stops a fall. Unlike IsNowItemDrop it ignores running
// bursts and animations, and an empty cell passes.
bool Board::IsCondItemDrop() const
{
    // Asked of every cell a refill walks, every frame: one walk over the stack.
    if (!All(m_listPanel, [](const Panel& p) { return p.ItemExist && p.ItemDrop; }))
        return false;
    if (!m_item)
        return true;
    if (!m_item->Drop)
        return false;
    return !IsWarpInBoard || m_item->m_WarpPassCount < WarpCount;
}

bool Board::IsEmptyPanel() const { return GetPanel<EmptyPanel>() != nullptr; }

Panel* Board::TakePanel(PanelType type, int def, int val, const std::string& addInfo)
{
    PanelManager* pm = PanelManager::Instance();
    Panel* panel = pm ? pm->CreatePanel(type, &GetObject()) : nullptr;
    if (!panel) {
        Util::Debug::LogError("Board: no panel of kind " + engine::EnumToString(type) + " for cell " +
            std::to_string(Index()));
        return nullptr;
    }
    // Place and rotation are set before Init, so a panel that sets its own in Init keeps them.
    panel->GetTransform().SetLocalPosition({0, 0, GetPanelDepth(type)});
    panel->GetTransform().SetLocalEuler({0, 0, 0});
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

// A stele or a jewel tree lies in the stacks of several cells at once. Only the cell named by its
// m_Board gives it back, so the other cells that share it do not return it a second time.
void Board::ReturnPanel(Panel* panel)
{
    if (!panel)
        return;
    if (panel->m_Board && panel->m_Board != this)
        return;
    ReturnToPool(panel->GetObject());
}

// The floor of the cell, held apart from m_listPanel. The old floor goes back first; if no new
// panel can be made, the cell is left without one and HasNoFloor counts it as a gap.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo)
{
    if (m_defaultPanel) {
        ReturnPanel(m_defaultPanel);
        m_defaultPanel = nullptr;
    }
    m_defaultPanel = TakePanel(type, def, val, addInfo);
}

void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo)
{
    // For a stele, val is the number of the anchor cell: 22 means column 4, row 2. The anchor
    // carries its own number and goes on to build the panel; the other parts only add a pointer to
    // it.
    if (type == PanelType::Stele && val != Index()) {
        // The anchor builds first; a part with no anchor behind it adds nothing.
        Board* anchor = val >= 0 && val < 81 ? At(val % 9, val / 9) : nullptr;
        Panel* stele = anchor ? anchor->GetPanel(PanelType::Stele) : nullptr;
        if (!stele) {
            Util::Debug::LogError("Board: stele part at cell " + std::to_string(Index()) + " has no anchor at " +
                std::to_string(val));
            return;
        }
        m_listPanel.push_back(stele);
        return;
    }
    // The tree covers 2x2 cells with JewelTree_A at the upper left. B finds it to its left, C
    // above and D diagonally, so the cell with A has to be generated before the other three.
    if (type == PanelType::JewelTree_B || type == PanelType::JewelTree_C || type == PanelType::JewelTree_D) {
        Board* anchor = type == PanelType::JewelTree_B ? Left() : type == PanelType::JewelTree_C ? Top() : TopLeft();
        Panel* tree = anchor ? anchor->GetPanel(PanelType::JewelTree_A) : nullptr;
        if (!tree) {
            Util::Debug::LogError("Board: jewel tree part at cell " + std::to_string(Index()) + " has no tree beside it");
            return;
        }
        m_listPanel.push_back(tree);
        return;
    }

    Panel* panel = TakePanel(type, def, val, addInfo);
    if (!panel)
        return;
    m_listPanel.push_back(panel);
    // The flags let refill and burst code recognise a creator, a jam or a ring without searching
    // the stack.
    switch (type) {
    case PanelType::Jam: IsJamBoard = true; break;
    case PanelType::Stele:
        if (auto* stele = dynamic_cast<StelePanel*>(panel))
            stele->SetSteleBoards(def);
        break;
    case PanelType::Creator_Empty: IsCreatorEmpty = true; break;
    case PanelType::Cake_A:
    case PanelType::Cake_B:
    case PanelType::Cake_C:
    case PanelType::Cake_D: IsCakeBoard = true; break;
    case PanelType::MagicColor: ListMagicColorBoard.push_back(this); break;
    case PanelType::Ring:
        IsRingBoard = true;
        if (auto* ring = dynamic_cast<RingPanel*>(panel))
            ListRingPanel.push_back(ring);
        break;
    case PanelType::Bottle_Cage:
        if (auto* cage = dynamic_cast<BottleCagePanel*>(panel))
            ListBottlePanel.push_back(cage);
        break;
    case PanelType::Creator_Food: IsCreatorFood = true; break;
    case PanelType::Creator_Sprial: IsCreatorSprial = true; break;
    case PanelType::Creator_TimeBomb: IsCreatorTimeBomb = true; break;
    case PanelType::Creator_Food_Sprial: IsCreatorFoodSprial = true; break;
    case PanelType::Creator_Food_TimeBomb: IsCreatorFoodTimeBomb = true; break;
    case PanelType::Creator_Sprial_TimeBomb: IsCreatorSprialTimeBomb = true; break;
    case PanelType::Creator_Key: IsCreatorKey = true; break;
    case PanelType::Creator_Key_Food: IsCreatorKeyFood = true; break;
    case PanelType::Creator_Key_TimeBomb: IsCreatorKeyTimeBomb = true; break;
    default: break;
    }
}

// Searches the stage data and not the panels built so far, so both ends of a warp find each other
// whichever is generated first. Partners carry the same value, and the first match in cell order
// wins.
Board* Board::FindWarpPartner(PanelType partnerType, int value) const
{
    if (!m_stage)
        return nullptr;
    for (std::size_t i = 0; i < m_stage->panels.size() && i < 81; ++i)
        for (const PanelData& data : m_stage->panels[i].listinfo)
            if (data.paneltype == partnerType && data.value == value)
                return At(static_cast<int>(i) % 9, static_cast<int>(i) / 9);
    return nullptr;
}

// These kinds go into their own lists and not into m_listPanel. They therefore take no part in the
// permission tests of the stack and are not hit by PanelBrust. Other kinds are ignored.
void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo)
{
    switch (type) {
    case PanelType::ConveyerBelt:
    case PanelType::JellyBearStart:
    case PanelType::FoodArrive:
    case PanelType::Warp_Out:
    case PanelType::Warp_In: break;
    default: return;
    }
    Panel* panel = TakePanel(type, def, val, addInfo);
    if (!panel)
        return;
    engine::Transform& t = panel->GetTransform();
    switch (type) {
    case PanelType::ConveyerBelt:
        if (auto* belt = dynamic_cast<ConveyerBeltPanel*>(panel))
            ListConveyerBeltPanel.push_back(belt);
        IsConveyerBeltBoard = true;
        break;
    case PanelType::JellyBearStart:
        t.SetLocalPosition({0, -Half, GetPanelDepth(type)});
        ListBearStartPanel.push_back(panel);
        break;
    case PanelType::FoodArrive:
        t.SetLocalPosition(GetDropPanelPostion(type, 0.0f));
        SetDropRotation(t);
        ListFoodArvPanel.push_back(panel);
        break;
    case PanelType::Warp_Out: {
        engine::Vec3 p = GetDropPanelPostion(type, 0.0f);
        // The helper gives the edge where pieces leave. With x and y negated, the exit sits on the
        // opposite edge, where pieces enter the cell.
        t.SetLocalPosition({-p.x, -p.y, p.z});
        SetDropRotation(t);
        m_warpOutPanel = panel;
        ListWarpPanel.push_back(panel);
        IsWarpOutBoard = true;
        m_warpInBoard = FindWarpPartner(PanelType::Warp_In, val);
        break;
    }
    case PanelType::Warp_In:
        t.SetLocalPosition(GetDropPanelPostion(type, 0.0f));
        SetDropRotation(t);
        m_warpInPanel = panel;
        ListWarpPanel.push_back(panel);
        IsWarpInBoard = true;
        m_warpOutBoard = FindWarpPartner(PanelType::Warp_Out, val);
        // Only entrances are counted, so a pair of warps raises the limit on passes by one.
        ++WarpCount;
        break;
    default: break;
    }
}

Panel* Board::GetPanel(PanelType type) const
{
    for (Panel* p : m_listPanel)
        if (p->m_PanelType == type)
            return p;
    return nullptr;
}

void Board::PanelDestroy()
{
    if (m_defaultPanel) {
        ReturnPanel(m_defaultPanel);
        m_defaultPanel = nullptr;
    }
    for (engine::Object** mask : {&m_maskX, &m_maskY})
        if (*mask) {
            (*mask)->Destroy();
            *mask = nullptr;
        }
    // The stack is emptied before its panels go back, so anything their return sets off sees an
    // empty stack and cannot disturb this loop.
    std::vector<Panel*> stack;
    stack.swap(m_listPanel);
    for (Panel* p : stack)
        ReturnPanel(p);
}

void Board::PanelDestroy(PanelType type)
{
    Panel* panel = GetPanel(type);
    if (panel)
        PanelDestroy(panel);
}

// A panel that is not in this stack is left alone, so a repeated call for the same panel does
// nothing.
void Board::PanelDestroy(Panel* panel)
{
    auto it = std::find(m_listPanel.begin(), m_listPanel.end(), panel);
    if (it == m_listPanel.end())
        return;
    m_listPanel.erase(it);
    ReturnPanel(panel);
}

engine::Object* Board::MakeMask(const engine::Vec3& offset)
{
    engine::Object* mask = engine::Template::Spawn(m_maskTemplate, &GetObject());
    if (!mask) {
        Util::Debug::LogError("Board: no edge mask template '" + m_maskTemplate + "'");
        return nullptr;
    }
    engine::Vec3 p = GetBoardPos();
    mask->GetTransform().SetPosition({p.x + offset.x, p.y + offset.y, p.z + offset.z});
    // The quad's origin is its lower-left corner, so it is shifted by half a cell; its depth is
    // taken back out of the mask's own offset so that the rectangle lies depth / 2 before the cell.
    if (UIMask* quad = mask->GetComponentInChildren<UIMask>(true)) {
        // For a quad of depth 2 under a mask whose local z is 1.01, the quad gets 1 - 1.01 =
        // -0.01, and the two offsets add up to 1, half the depth.
        float own = mask->GetTransform().LocalPosition().z;
        quad->GetTransform().SetLocalPosition({-Half, -Half, 0.5f * quad->depth - own});
    } else {
        Util::Debug::LogError("Board: edge mask template '" + m_maskTemplate + "' has no mask quad");
    }
    return mask;
}

// The cell keeps one mask for each axis: a later call with another offset changes nothing until
// PanelDestroy has removed the mask. After a failed spawn the next call tries again.
void Board::MaskPanelX(float y)
{
    if (!m_maskX)
        m_maskX = MakeMask({0, y, 1.01f});
}

void Board::MaskPanelY(float x)
{
    if (!m_maskY)
        m_maskY = MakeMask({x, 0, 1.01f});
}

// The list can hold belts of other cells too, so the owner is compared.
ConveyerBeltPanel* Board::GetConveyerBeltPanel() const
{
    for (ConveyerBeltPanel* belt : ListConveyerBeltPanel)
        if (belt && belt->m_Board == this)
            return belt;
    return nullptr;
}

// Makes a piece at the place of this cell but does not store it in m_item, so the caller has to
// look after it. GenItem is the one that fills the cell.
Item* Board::CreateItem(ItemType type, ColorType color)
{
    ItemManager* im = ItemMgr();
    engine::Object* object = im ? im->CreateItem(type) : nullptr;
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        if (object)
            ReturnToPool(*object);
        Util::Debug::LogError("Board: no piece of kind " + engine::EnumToString(type));
        return nullptr;
    }
    item->Init(this, type, color);
    item->GetTransform().SetPosition(GetBoardPos());
    return item;
}

// Replaces whatever piece the cell holds. The old piece is gone even when the new one cannot be
// made; the cell is then empty and the result is null.
Item* Board::GenItem(ItemType type, ColorType color, bool falling, bool score)
{
    if (type == ItemType::None)
        return nullptr;
    if (m_item) {
        // The piece being replaced still counts for its mission, except when a JellyBear gives way
        // to a Normal piece.
        if (!(type == ItemType::Normal && m_item->m_ItemType == ItemType::JellyBear))
            m_item->MissionApply();
        ItemDestroy();
    }
    ItemManager* im = ItemMgr();
    engine::Object* object = im ? im->CreateItem(type) : nullptr;
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        if (object)
            ReturnToPool(*object);
        Util::Debug::LogError("Board: no piece of kind " + engine::EnumToString(type) + " for cell " +
            std::to_string(Index()));
        return nullptr;
    }
    m_item = item;
    item->Init(this, type, color);

    engine::Transform& t = item->GetTransform();
    engine::Vec3 p = GetBoardPos();
    // A falling piece starts one pitch out on the side of the feed, which is above the cell when
    // it is fed from above. The caller has to start the fall, as TopSpawnItem does with
    // ItemDropAnim.
    if (falling) {
        engine::Vec3 v = GetDropVector();
        t.SetPosition({p.x + v.x * Pitch, p.y + v.y * Pitch, p.z + v.z * Pitch});
        if (im->WaitCreateAnim)
            item->m_CreateAnim = true;
    } else {
        t.SetPosition(p);
    }
    // The piece grows from half to full size in 0.1 seconds. The end of the growth also clears
    // m_CreateAnim, which is raised above only for falling pieces when the manager asks for it.
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(t, 1.0f, 0.1f).OnComplete([item] { item->m_CreateAnim = false; });

    // For a random colour the argument is just Rnd, so the text takes the colour that the piece
    // itself holds after Init.
    if (score)
        if (MatchManager* mm = MatchMgr())
            mm->ScoreTextShow(item->CreateScore, this, color == ColorType::Rnd ? item->m_Color : color);
    return item;
}

void Board::ItemDestroy()
{
    if (m_item) {
        // The cell lets go of the piece before destroying it, so code called from Destroy already
        // finds the cell empty.
        Item* item = m_item;
        m_item = nullptr;
        item->Destroy();
    }
    IsDropAnim = false;
}

// Match search around the cell.

bool Board::FindMatches_Color_Check(ColorType color, const Board* board)
{
    // Bursting cells and cells whose piece is still on its way do not count, so matches form only
    // among pieces that have landed. Null is refused here, which ends a walk at the edge of the
    // field.
    return board && board->m_item && board->IsNowItemMatch() && !board->IsItemBrusting && !board->IsDropAnim &&
        board->m_item->m_Color == color;
}

void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const
{
    // A walk along a row or column; iterative, so a long line costs no stack.
    for (Board* next = (*this)[dir]; FindMatches_Color_Check(color, next); next = (*next)[dir])
        countedItem.push_back(next);
}

// The list must be empty on entry, because its size is read as the length of this one line. One
// match to the left and two to the right give three entries, which is a line of four together with
// this cell.
void Board::FindMatchesLine(ColorType color, std::vector<Board*>& countedItem, SQR_DIR one, SQR_DIR other) const
{
    FindMatches_Dir_Recursive(color, countedItem, one);
    FindMatches_Dir_Recursive(color, countedItem, other);
    // Two neighbours of the colour plus this cell make a match; fewer count for nothing.
    if (countedItem.size() < 2)
        countedItem.clear();
}

std::vector<Board*>& Board::FindMatchesHorizontal(std::vector<Board*>& TempList) const
{
    TempList.clear();
    if (m_item)
        FindMatchesLine(m_item->m_Color, TempList, SQR_DIR::LEFT, SQR_DIR::RIGHT);
    return TempList;
}

std::vector<Board*>& Board::FindMatchesVertical(std::vector<Board*>& TempList) const
{
    TempList.clear();
    if (m_item)
        FindMatchesLine(m_item->m_Color, TempList, SQR_DIR::TOP, SQR_DIR::BOTTOM);
    return TempList;
}

std::vector<Board*>& Board::FindMatches2X2(std::vector<Board*>& TempList) const
{
    TempList.clear();
    if (m_item)
        FindMatches2X2(m_item->m_Color, TempList);
    return TempList;
}

// Tries the four squares that contain this cell and stops at the first whose other three cells all
// have the colour. On success the list holds those three without this cell; on failure it is
// empty.
bool Board::FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const
{
    countedItem.clear();
    // Squares with the cells right-and-below, left-and-below, right-and-above, left-and-above;
    // each examined vertical neighbour first, then horizontal, then diagonal.
    const SQR_DIR squares[4][3] = {
        {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT},
        {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
        {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
        {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
    };
    for (const auto& square : squares) {
        for (SQR_DIR d : square) {
            Board* b = (*this)[d];
            if (FindMatches_Color_Check(color, b))
                countedItem.push_back(b);
        }
        // Fewer than three means the square is broken, and its cells must go before the next
        // square is counted.
        if (countedItem.size() == 3)
            return true;
        countedItem.clear();
    }
    return false;
}

// Joins row, column and square into one list without repeats, since a cell of the square can also
// lie on a line. This cell is not in the list, so the middle of a row of three gets two entries
// and an empty list means no match. The list is a member and the next call overwrites it.
std::vector<Board*>& Board::FindMatchesAround()
{
    MatchItemList.clear();
    TempList.clear();
    if (!m_item || !m_item->Match)
        return MatchItemList;
    ColorType color = m_item->m_Color;
    auto addNew = [this] {
        for (Board* b : TempList)
            if (std::find(MatchItemList.begin(), MatchItemList.end(), b) == MatchItemList.end())
                MatchItemList.push_back(b);
        TempList.clear();
    };
    FindMatchesLine(color, TempList, SQR_DIR::LEFT, SQR_DIR::RIGHT);
    addNew();
    FindMatchesLine(color, TempList, SQR_DIR::TOP, SQR_DIR::BOTTOM);
    addNew();
    if (FindMatches2X2(color, TempList))
        addNew();
    TempList.clear();
    return MatchItemList;
}

// The burst pipeline.

std::function<void()> Board::BrustCompletion(Board* bd, Item* item, bool combo, bool hitPanels)
{
    // The returned callback belongs to one burst of one piece. It may be made for a neighbour bd,
    // as AroundBrust does: the score and flags are then those of bd, while the follow-up task runs
    // on this cell.
    ++BurstsStarted;
    // Shared by every copy of the callback, so a piece that reports twice is noticed once.
    auto reported = std::make_shared<bool>(false);
    return [this, bd, item, combo, hitPanels, reported] {
        if (*reported) {
            ++BurstsCompletedTwice;
            Util::Debug::LogError("Board: a piece reported its burst twice on cell " + std::to_string(bd->Index()));
            return;
        }
        *reported = true;
        ++BurstsCompleted;
        // The points go in before the flag drops, because Co_ShowScore reads the sum as soon as
        // neither flag is up.
        bd->m_BrustScore += item->GetDestoryScore(combo);
        // PanelBrust below can raise m_PanelScoreDelay within this same call, before the waiting
        // score task looks again. The points of piece and panel then appear as one number.
        bd->m_ItemScoreDelay = false;
        if (hitPanels)
            bd->PanelBrust(nullptr);
        StartTask(Co_ItemBrustComplete(bd));
    };
}

// There are two ways to wait. A range burst with a delay is held back as a delayed call and looks
// at the cell only when its time comes. Any other burst starts its task now, which marks the cell
// busy during the delay.
void Board::Brust(bool rangebrust, float delay, bool sound, bool comboscore)
{
    if (rangebrust && delay > 0) {
        // The cell stays free while it waits; Init cancels the call with the stage.
        Invoke([this, sound, comboscore] { StartTask(Co_Brust(0, sound, comboscore)); }, delay);
        return;
    }
    StartTask(Co_Brust(delay, sound, comboscore));
}

engine::Task Board::Co_Brust(float delay, bool sound, bool comboscore)
{
    // With no piece that can burst, the hit goes straight to the panels.
    if (!IsNowItemBrust()) {
        // The flag keeps other hits off the panels during the wait. It has to drop again before
        // PanelBrust, which returns at once while it is up.
        IsPanelBrusting = true;
        if (delay > 0)
            co_await engine::WaitSeconds{delay};
        IsPanelBrusting = false;
        PanelBrust(nullptr);
        co_return;
    }
    Item* item = m_item;
    // Raised before the wait, so the piece cannot be matched, dropped or burst a second time while
    // the delay runs.
    IsItemBrusting = true;
    // Must be up before the score task starts, or that task would find nothing to wait for and end
    // without the points of this burst.
    m_ItemScoreDelay = true;
    ShowSore_Init(this, item->m_Color);
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    if (m_item != item || !item->GetObject().ActiveSelf()) {
        // The piece went away while the burst waited; nothing is left to report.
        IsItemBrusting = false;
        m_ItemScoreDelay = false;
        PanelBrust(nullptr);
        co_return;
    }
    item->m_BrustSound = sound;
    item->Brust(BrustCompletion(this, item, comboscore, true));
}

// Does not ask whether the piece or its panels allow a burst; only an empty cell or a burst
// already running stops it. The delay is zero and the score is taken without the combo.
void Board::CombineBrust(ItemType combinetype)
{
    if (IsItemBrusting || !m_item)
        return;
    Item* item = m_item;
    IsItemBrusting = true;
    m_ItemScoreDelay = true;
    ShowSore_Init(this, item->m_Color);
    item->CombineBrust(combinetype, BrustCompletion(this, item, false, true));
}

// Second half of a burst, started by the completion callback. It hits the neighbours if the piece
// asks for that, lets the piece vanish, then empties the cell or puts in the promised piece.
// IsItemBrusting stays up until the end.
engine::Task Board::Co_ItemBrustComplete(Board* bd)
{
    Item* item = bd->m_item;
    // A piece that is itself set off by side hits does not pass them on; otherwise a group of such
    // pieces would burst one after another.
    if (item && item->m_BrustArround && !item->ArountBrust)
        bd->AroundBrust();
    // A mystery piece turns into its outcome only when no special piece was promised for the cell;
    // a promised piece goes first.
    if (item && item->m_ItemType == ItemType::Mystery && bd->m_NextItemType == ItemType::None) {
        ColorType c = item->m_Color;
        co_await engine::WaitSeconds{0.2f};
        bd->MysteryChange(c);
        bd->IsMatchingCheck = true;
    } else {
        // Colour and time are read before the wait, because the piece may be gone afterwards while
        // its colour is still needed for the new one.
        ColorType c = item ? item->m_Color : ColorType::None;
        float wait = item ? item->m_ItemDestoryTime : 0.25f;
        if (item)
            item->SetVisible(false);
        co_await engine::WaitSeconds{wait};
        if (bd->m_item)
            bd->m_item->MissionApply();
        ItemType next = bd->m_NextItemType;
        // Kinds numbered from 0 up to Bomb take over the colour of the burst piece, whereas a
        // Rainbow is made without one.
        int n = static_cast<int>(next);
        if (next == ItemType::None) {
            bd->ItemDestroy();
        } else if (n >= 0 && n <= static_cast<int>(ItemType::Bomb)) {
            bd->GenItem(next, c, false, true);
            bd->IsMatchingCheck = true;
        } else if (next == ItemType::Rainbow) {
            bd->GenItem(ItemType::Rainbow, ColorType::None, false, true);
        }
        // Any other kind stays hidden for the caller that asked for it to replace.
        bd->m_NextItemType = ItemType::None;
    }
    // The cell has changed, so the match loop is asked to go round again.
    MatchManager* mm = MatchMgr();
    if (mm && mm->m_StepType != StepType::Matching)
        mm->SetStep(StepType::Matching);
    bd->IsItemBrusting = false;
}

void Board::AroundBrust()
{
    m_AroundList.clear();
    for (Board* n : {Top(), Bottom(), Left(), Right()})
        if (n)
            m_AroundList.push_back(n);
    // A copy: a neighbour's burst may start another AroundBrust on this cell's list.
    std::vector<Board*> around = m_AroundList;
    // In each neighbour a piece that side hits reach takes the blow, and its panels are spared
    // because hitPanels is false. Failing that, the panels take it, with this cell as the root so
    // that only panels open to side hits are struck.
    for (Board* n : around) {
        if (n->IsNowItemBrust() && n->IsItemArountBrust()) {
            Item* item = n->m_item;
            n->IsItemBrusting = true;
            n->m_ItemScoreDelay = true;
            n->ShowSore_Init(n, item->m_Color);
            item->Brust(BrustCompletion(n, item, false, false));
        } else if (n->IsPanelArountBrust()) {
            n->PanelBrust(this);
        }
    }
}

// One call strikes at most one panel. It goes from the last panel of the stack to the first,
// passing over Jam and, for a side hit, the panels that side hits do not reach. The first panel
// left is struck, or ends the walk if it cannot be.
void Board::PanelBrust(Board* arroundRoot)
{
    if (IsPanelBrusting)
        return;
    for (auto it = m_listPanel.rbegin(); it != m_listPanel.rend(); ++it) {
        Panel* p = *it;
        if (!p)
            continue;
        if (arroundRoot && !p->ArountBrust)
            continue;
        if (p->m_PanelType == PanelType::Jam)
            continue;
        // A piece that side hits reach shields the floor under it.
        if (!p->PanelBrust || p->Defence <= 0 || (static_cast<int>(p->m_PanelType) > 0 && IsItemArountBrust()))
            return;
        // The count and the flag rise together but fall apart: Co_PanelBrustComplete frees the
        // flag earlier than the count.
        ++PanelBrustingCount;
        IsPanelBrusting = true;
        m_PanelScoreDelay = true;
        // The panel has no colour of its own to show. If the burst of a piece has already opened
        // the display, this call does nothing and that colour stays.
        ShowSore_Init(this, ColorType::None);
        auto reported = std::make_shared<bool>(false);
        // Repeated reports and reports without a panel are ignored. Defence is read when the panel
        // reports, so the panel is removed once nothing of it is left.
        p->Brust(arroundRoot, [this, reported](bool isbrust, Panel* panel) {
            if (*reported || !panel)
                return;
            *reported = true;
            if (isbrust)
                m_BrustScore += panel->DestoryScore;
            m_PanelScoreDelay = false;
            StartTask(Co_PanelBrustComplete(panel, isbrust, panel->Defence <= 0));
        });
        return;
    }
}

// A report with isbrust false gives the cell back at once, with no mission credit and no removal.
engine::Task Board::Co_PanelBrustComplete(Panel* panel, bool isbrust, bool destroy)
{
    if (!isbrust) {
        IsPanelBrusting = false;
        --PanelBrustingCount;
        co_return;
    }
    if (destroy)
        panel->SetVisible(false);
    // The wait is split in two: the panels can be hit again after 0.15 seconds, while mission
    // credit, removal and the drop of the count follow after 0.25 in all.
    co_await engine::WaitSeconds{0.15f};
    IsPanelBrusting = false;
    co_await engine::WaitSeconds{0.1f};
    panel->MissionApply();
    if (destroy)
        PanelDestroy(panel);
    IsMatchingCheck = true;
    --PanelBrustingCount;
    MatchManager* mm = MatchMgr();
    if (mm && mm->m_StepType != StepType::Matching)
        mm->SetStep(StepType::Matching);
}

// Removes the piece without a burst, so neither the panels nor the neighbours are hit.
// IsItemBrusting shuts out bursts and falls until Co_TakeComplete has emptied the cell.
void Board::Take()
{
    if (IsItemBrusting || !m_item)
        return;
    Item* item = m_item;
    IsItemBrusting = true;
    auto reported = std::make_shared<bool>(false);
    item->Take([this, item, reported] {
        if (*reported)
            return;
        *reported = true;
        StartTask(Co_TakeComplete(item));
    });
}

engine::Task Board::Co_TakeComplete(Item* item)
{
    item->SetVisible(false);
    item->MissionApply();
    // The score is shown straight away and does not pass through m_BrustScore, since no panel
    // points can join it.
    if (MatchManager* mm = MatchMgr())
        mm->ScoreTextShow(item->GetDestoryScore(false), this, item->m_Color);
    co_await engine::WaitSeconds{item->m_ItemDestoryTime};
    ItemDestroy();
    IsItemBrusting = false;
}

// A cell runs one display at a time. Bursts that begin while it waits add to m_BrustScore and
// share its text.
void Board::ShowSore_Init(Board* db, ColorType Color)
{
    if (m_ScoreShowing)
        return;
    StartTask(Co_ShowScore(db, Color));
}

engine::Task Board::Co_ShowScore(Board* db, ColorType color)
{
    m_ScoreShowing = true;
    // Waits frame by frame until neither the piece nor a panel owes points. A piece worth 30 over
    // a panel worth 20 then shows a single 50.
    while (m_ItemScoreDelay || m_PanelScoreDelay)
        co_await engine::WaitFrame{};
    if (m_BrustScore > 0)
        if (MatchManager* mm = MatchMgr())
            mm->ScoreTextShow(m_BrustScore, db, color);
    m_BrustScore = 0;
    // Cleared for a burst worth nothing too, or the cell would never show a score again.
    m_ScoreShowing = false;
}

void Board::JamPanelCreate(float delay)
{
    if (IsJamBoard)
        return;
    StartTask(Co_JamPanelCreate(delay));
}

engine::Task Board::Co_JamPanelCreate(float delay)
{
    if (delay > 0)
        co_await engine::WaitSeconds{delay};
    // Asked again after the delay, because in the meantime the cell may have changed or another
    // call may have laid jam here.
    if (!IsJamPanelPossible() || IsJamBoard)
        co_return;
    GenPanel(PanelType::Jam, -1, 0, "");
    if (Panel* jam = GetPanel(PanelType::Jam))
        jam->Create();
}

// Jam needs a cell where a piece can be and can burst, with no panel that both stays out of shared
// missions and cannot be destroyed.
bool Board::IsJamPanelPossible() const
{
    return !IsPanelFixed() && IsPanelItemExist() && IsPanelItemBrust() && !IsPanelNeverMission();
}

// Gives true where jam lies or has just been laid, and also where IsPanelNeverMission bars it, so
// such a cell takes no jam but still answers yes. Any other cell, or a call without jam, gives
// false.
bool Board::JamPanelCreateCountinue(bool jam)
{
    if (!jam)
        return false;
    if (IsJamPanelPossible()) {
        if (!IsJamBoard) {
            GenPanel(PanelType::Jam, -1, 0, "");
            if (Panel* p = GetPanel(PanelType::Jam))
                p->Create();
        }
        return true;
    }
    return IsPanelNeverMission();
}

// Draws an outcome by weight from the row that the stage selects. Without a usable row or a
// positive total the outcome stays -1, which MysteryOutcome turns into a Normal piece.
void Board::MysteryChange(ColorType color)
{
    ItemManager* im = ItemMgr();
    int row = m_stage ? static_cast<int>(m_stage->Mystery_SettingType) : 0;
    const MysteryData* data = im ? &im->m_MysteryData : nullptr;
    const std::vector<int>* weights = nullptr;
    if (data && row >= 0 && row < static_cast<int>(data->List_Prob.size()))
        weights = &data->List_Prob[static_cast<std::size_t>(row)];
    // The outcomes that put in a piece and add no panel. The numbers have to stay in step with the
    // switch in MysteryOutcome.
    auto plainOnly = [](int i) { return i <= 4 || i == 16 || i == 17 || i == 18 || i == 20; };

    int outcome = -1;
    if (weights) {
        // A belt carries its cell's piece away, so nothing that adds a panel may come out there.
        bool onlyItems = IsConveyerBeltBoard;
        int total = 0;
        for (int i = 0; i < static_cast<int>(weights->size()) && i < 21; ++i)
            if (!onlyItems || plainOnly(i))
                total += std::max(0, (*weights)[static_cast<std::size_t>(i)]);
        if (total > 0) {
            // The first outcome whose running sum exceeds r wins. Weights 5, 0, 3 and r = 5 give
            // the sums 5, 5, 8 and so pick index 2; a weight of zero or less cannot win.
            int r = engine::Random::Range(0, total);
            int sum = 0;
            for (int i = 0; i < static_cast<int>(weights->size()) && i < 21; ++i) {
                // Must skip the same entries as the loop that made the total, or the sums would no
                // longer match the range of r.
                if (onlyItems && !plainOnly(i))
                    continue;
                sum += std::max(0, (*weights)[static_cast<std::size_t>(i)]);
                if (sum > r) {
                    outcome = i;
                    break;
                }
            }
        }
    }
    MysteryOutcome(outcome, color);
}

void Board::MysteryOutcome(int index, ColorType c)
{
    auto line = [] { return engine::Random::Chance() ? ItemType::Line_X : ItemType::Line_Y; };
    // The piece is placed first and the cage is then added on top of the stack, with def 1.
    auto iced = [this](ItemType type, ColorType color, PanelType cage) {
        GenItem(type, color, false, false);
        GenPanel(cage, 1, 0, "");
    };
    switch (index) {
    case 1: GenItem(line(), c, false, false); break;
    case 2: GenItem(ItemType::Bomb, c, false, false); break;
    case 3: GenItem(ItemType::Line_X, c, false, false); break;
    case 4: GenItem(ItemType::Rainbow, ColorType::None, false, false); break;
    case 5: iced(ItemType::Normal, c, PanelType::Ice_Cage); break;
    case 6: iced(line(), c, PanelType::Ice_Cage); break;
    case 7: iced(ItemType::Bomb, c, PanelType::Ice_Cage); break;
    case 8: iced(ItemType::Line_X, c, PanelType::Ice_Cage); break;
    case 9: iced(ItemType::Rainbow, ColorType::None, PanelType::Ice_Cage); break;
    // Outcomes 10 to 14 become bread with def 1 to 5, so 12 gives 3. The piece is removed and no
    // new one takes its place.
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
        ItemDestroy();
        GenPanel(PanelType::Bread_Block, index - 9, 0, "");
        break;
    case 15:
        ItemDestroy();
        GenPanel(PanelType::IceCream_Block, 1, 0, "");
        break;
    case 16: GenItem(ItemType::JellyBear, c, false, false); break;
    case 17: GenItem(ItemType::Spiral, ColorType::None, false, false); break;
    case 18: GenItem(ItemType::TimeBomb, c, false, false); break;
    case 19: iced(ItemType::Normal, c, PanelType::Lolly_Cage); break;
    case 20: GenItem(ItemType::Chameleon, c, false, false); break;
    default: GenItem(ItemType::Normal, c, false, false); break;
    }
}

// Falling and refilling.

namespace {

// No floor: a hole, or a cell that is not part of the field.
bool HasNoFloor(const Board* b) { return !b->m_defaultPanel || b->IsEmptyPanel(); }

// Marks a cell as being walked for the length of one call.
class WalkGuard {
public:
    // The destructor lowers the flag on each way out, which the many early returns of the walk
    // depend on. Callers test the flag before making a guard, since an inner guard would lower it
    // too soon.
    explicit WalkGuard(bool& flag) : m_flag(flag) { m_flag = true; }
    ~WalkGuard() { m_flag = false; }
    WalkGuard(const WalkGuard&) = delete;
    WalkGuard& operator=(const WalkGuard&) = delete;

private:
    bool& m_flag;
};

} // namespace

bool Board::GravityDropItemRow(Board* pb)
{
    // A drop path or warp that leads back to a cell already being walked ends here.
    if (m_InDropWalk)
        return false;
    WalkGuard guard(m_InDropWalk);

    // A fixed cell gives nothing, and the false sends the cell that asked to look at its sides.
    if (IsPanelFixed())
        return false;
    if (pb) {
        // A gap is crossed only in a straight line.
        Board* gap = pb->Drop();
        // The direct neighbour of pb is a gap when this cell lies beyond it. A gap with another
        // direction would bend the path.
        if (gap && HasNoFloor(gap) && gap->DropDir() != pb->DropDir())
            return false;
    }
    // A cell with several directions picks a new one only while it is empty; a full one ends the
    // walk here.
    if (m_PossibleDropDirs.size() >= 2) {
        if (!IsNowItemEmpty())
            return false;
        ChangeDropDir(nullptr);
    }
    Board* top = GetDropBoard();
    // A full cell only hands the walk on, so that gaps further up are filled in the same pass. Its
    // result tells the cell below whether the piece here is free to come down.
    if (!IsNowItemEmpty()) {
        if (top && top->m_PossibleDropDirs.size() == 1)
            top->GravityDropItemRow(this);
        return IsCondItemDrop();
    }
    // With no feeding cell this is the head of the path, so a new piece is made right here.
    if (!top)
        return TopSpawnItem() && IsCondItemDrop();

    // Warps and creators come first; only an ordinary feed gives up the piece it holds.
    bool moved = CreatorSpawnItem(top);
    if (!moved && top->IsNowItemDrop()) {
        ItemDrop(top, false);
        moved = true;
    }
    // The walk does not go on into a feed with several directions.
    if (top->m_PossibleDropDirs.size() > 1)
        return moved && IsCondItemDrop();
    // By now the feed may have handed over its piece. Walking on from it fills that gap in the
    // same pass, so a whole column can move down together. A true result also means that a piece
    // is still to come straight down, so no side piece is taken.
    if (top->GravityDropItemRow(this))
        return IsCondItemDrop();
    if (m_item)
        return moved && IsCondItemDrop();

    // Nothing comes straight down, so a piece from beside the feed may slide in. It has to be at
    // rest: while it could still fall straight on its own path, CheckLastDrop is false and this
    // cell waits.
    if (Board* side = SideDrop(this)) {
        if (side->CheckLastDrop()) {
            ItemDrop(side, true);
            moved = true;
        }
        return moved && IsCondItemDrop();
    }
    // When the direct feed is a hole, a Creator_Empty cell beside it may supply this one. The
    // right side is asked only if the left gave nothing.
    Board* feed = Drop();
    if (feed && feed->IsEmptyPanel() && !IsWarpInBoard) {
        Board* left = DropLeft();
        if (left && CreatorSpawnItem_Side(left))
            return IsCondItemDrop();
        if (Board* right = DropRight())
            moved = CreatorSpawnItem_Side(right) || moved;
    }
    return moved && IsCondItemDrop();
}

bool Board::DropWalkMayChange() const
{
    // Follows the walk's path through full cells, where it only reads; it changes something
    // only when it meets a cell that can take a piece. Walls and gaps, which end the walk,
    // are walked past: that can only call for a walk that was not needed.
    const Board* c = this;
    // The cap ends a path that leads back into itself.
    for (int steps = 0; c && steps < MatchDefine::MaxX * MatchDefine::MaxY; ++steps) {
        if (c->IsNowItemEmpty())
            return true;
        if (c->m_PossibleDropDirs.size() >= 2)
            return false;
        const Board* top = c->GetDropBoard();
        if (!top || top->m_PossibleDropDirs.size() != 1)
            return false;
        c = top;
    }
    return false;
}

// Follows the feeds from hole to hole up to the first cell that is none, or to null where the path
// leaves the field. It stops early at a hole whose feed has several directions.
Board* Board::PastHoles(Board* c)
{
    // The walk is capped so a ring of holes cannot hold it.
    for (int steps = 0; c && c->IsEmptyPanel() && steps < MatchDefine::MaxX * MatchDefine::MaxY; ++steps) {
        Board* feed = c->Drop();
        if (feed && feed->m_PossibleDropDirs.size() >= 2)
            break;
        c = feed;
    }
    return c;
}

bool Board::TopSpawnItem()
{
    if (!m_stage)
        return false;
    std::size_t x = static_cast<std::size_t>(X), y = static_cast<std::size_t>(Y);
    // The column must be marked as a spawning one. When the stage uses gravity and has a list of
    // rows, the row must be marked as well.
    if (x >= m_stage->defaultSpawnLine.size() || !m_stage->defaultSpawnLine[x])
        return false;
    if (m_stage->isUseGravity && m_stage->defaultSpawnLineY &&
        (y >= m_stage->defaultSpawnLineY->size() || !(*m_stage->defaultSpawnLineY)[y]))
        return false;

    Item* made = nullptr;
    // Seeded colours are used in order, one for each new piece, and the flag drops with the last
    // one. After that the usual choice below takes over.
    if (IsTutorialSeed && !ListSeed.empty()) {
        ColorType c = ListSeed.front();
        ListSeed.erase(ListSeed.begin());
        if (ListSeed.empty())
            IsTutorialSeed = false;
        made = GenItem(ItemType::Normal, c, true, false);
    } else {
        if (IsTutorialSeed)
            IsTutorialSeed = false;
        MissionManager* missions = MissionManager::Instance();
        ItemManager* im = ItemMgr();
        // The order of the tests is the order of priority, and the first manager to agree decides.
        // CreatFoodItem leaves its piece in m_item by itself, so that is read back. If the chosen
        // kind cannot be made, no other is tried and the result is false.
        if (missions && missions->CreatFoodItem(this, true))
            made = m_item;
        else if (im && im->IsCreateSpiral(*this, true))
            made = GenItem(ItemType::Spiral, ColorType::None, true, false);
        else if (im && im->IsCreateDonut(*this))
            made = GenItem(ItemType::Donut, ColorType::None, true, false);
        else if (im && im->IsCreateTimeBomb(*this, true))
            made = GenItem(ItemType::TimeBomb, ColorType::Rnd, true, false);
        else if (im && im->IsCreateMystery(*this))
            made = GenItem(ItemType::Mystery, ColorType::Rnd, true, false);
        else if (im && im->IsCreateChameleon(*this))
            made = GenItem(ItemType::Chameleon, ColorType::Rnd, true, false);
        else if (im && im->IsCreateKey(*this, true))
            made = GenItem(ItemType::Key, ColorType::Rnd, true, false);
        else
            made = GenItem(ItemType::Normal, ColorType::Rnd, true, false);
    }
    if (!made)
        return false;
    ItemDropAnim(true, false);
    return true;
}

// Fills this cell when its feed is a warp or a creator. False tells the walk to try an ordinary
// drop from the same feed.
bool Board::CreatorSpawnItem(Board* top)
{
    if (!top)
        return false;
    if (IsWarpOutBoard) {
        if (!top->IsNowItemDrop())
            return false;
        if (m_warpOutPanel)
            m_warpOutPanel->PlayEffect();
        if (top->m_warpInPanel)
            top->m_warpInPanel->PlayEffect();
        // The copy at the exit reads the piece at the entrance, so it has to be made before that
        // piece is let go.
        WarpOutItemCreate(top);
        WarpInItemDestroy(top);
        return true;
    }
    if (top->IsCreatorEmpty)
        return TopSpawnItem();

    ItemManager* im = ItemMgr();
    MissionManager* missions = MissionManager::Instance();
    // Each helper is true only when it really made a piece. A refusal or a failure therefore moves
    // on to the next kind in the chain, which ends with a Normal piece.
    auto food = [&] { return missions && missions->CreatFoodItem(this, false) && m_item; };
    auto spiral = [&] { return im && im->IsCreateSpiral(*this, false) && GenItem(ItemType::Spiral, ColorType::None, true, false); };
    auto bomb = [&] { return im && im->IsCreateTimeBomb(*this, false) && GenItem(ItemType::TimeBomb, ColorType::Rnd, true, false); };
    auto key = [&] { return im && im->IsCreateKey(*this, false) && GenItem(ItemType::Key, ColorType::Rnd, true, false); };
    auto normal = [&] { return GenItem(ItemType::Normal, ColorType::Rnd, true, false) != nullptr; };

    PanelType kind;
    bool made = false;
    if (top->IsCreatorFood) {
        kind = PanelType::Creator_Food;
        made = food() || normal();
    } else if (top->IsCreatorSprial) {
        kind = PanelType::Creator_Sprial;
        made = spiral() || normal();
    } else if (top->IsCreatorTimeBomb) {
        kind = PanelType::Creator_TimeBomb;
        made = bomb() || normal();
    } else if (top->IsCreatorFoodSprial) {
        kind = PanelType::Creator_Food_Sprial;
        made = food() || spiral() || normal();
    } else if (top->IsCreatorFoodTimeBomb) {
        kind = PanelType::Creator_Food_TimeBomb;
        made = food() || bomb() || normal();
    } else if (top->IsCreatorSprialTimeBomb) {
        kind = PanelType::Creator_Sprial_TimeBomb;
        made = spiral() || bomb() || normal();
    } else if (top->IsCreatorKey) {
        kind = PanelType::Creator_Key;
        made = key() || normal();
    } else if (top->IsCreatorKeyFood) {
        kind = PanelType::Creator_Key_Food;
        made = key() || food() || normal();
    } else if (top->IsCreatorKeyTimeBomb) {
        kind = PanelType::Creator_Key_TimeBomb;
        made = key() || bomb() || normal();
    } else {
        return false;
    }
    if (!made)
        return false;
    // The creator panel lies in the feeding cell, not in the cell that received the piece.
    if (Panel* creator = top->GetPanel(kind))
        creator->AddAction();
    ItemDropAnim(true, false);
    return true;
}

bool Board::CreatorSpawnItem_Side(Board* side) { return side && side->IsCreatorEmpty && TopSpawnItem(); }

// Picks one of the two cells beside the feed. The order is turned only when the second side had to
// give the piece, so the side that gave last is asked first next time.
Board* Board::SideDrop(Board* bd)
{
    if (!bd)
        return nullptr;
    Board* first = Side_Dir == SQR_DIR::TOPLEFT ? DropLeft() : DropRight();
    Board* second = Side_Dir == SQR_DIR::TOPLEFT ? DropRight() : DropLeft();
    auto takes = [bd](Board* s) {
        if (!s || !s->IsNowItemDrop())
            return false;
        // A side cell qualifies if both cells have one and the same direction of fall, or if it
        // could feed one of the feeds of bd.
        bool sameSingle = s->m_PossibleDropDirs.size() == 1 && bd->m_PossibleDropDirs.size() == 1 &&
            s->DropDir() == bd->DropDir();
        return sameSingle || bd->IsCheckDropLine(s);
    };
    if (takes(first))
        return first;
    if (takes(second)) {
        Side_Dir = Side_Dir == SQR_DIR::TOPLEFT ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return second;
    }
    return nullptr;
}

// Looks two steps up along all possible directions, not just the selected ones.
bool Board::IsCheckDropLine(const Board* side) const
{
    for (Board* f : Drops()) {
        if (!f)
            continue;
        for (Board* g : f->Drops())
            if (g && g == side)
                return true;
    }
    return false;
}

// Starts with a random direction and keeps it if that feed has a piece ready or no cell lies
// there. Otherwise the last listed direction with a piece ready replaces it; when there is none,
// the random one stands. Null means this cell.
void Board::ChangeDropDir(Board* drop)
{
    Board* cell = drop ? drop : this;
    int n = static_cast<int>(cell->m_PossibleDropDirs.size());
    if (n < 2)
        return;
    cell->SeleteDropIndex = engine::Random::Range(0, n);
    Board* feed = cell->Drop();
    if (!feed || feed->IsNowItemDrop())
        return;
    for (int i = 0; i < n; ++i) {
        Board* f = (*cell)[cell->m_PossibleDropDirs[static_cast<std::size_t>(i)]];
        if (f && f->IsNowItemDrop())
            cell->SeleteDropIndex = i;
    }
}

// True when r will not take a piece from the cell that asks: r is missing, blocked, bursting or
// full. An empty cell gives false, since the piece can still fall into it. A full warp entrance
// passes the question on to the cells behind it.
bool Board::LastDropSingle(const Board* r) const
{
    if (!r)
        return true;
    if (!r->IsEmptyPanel() && (!r->IsCondItemDrop() || r->IsItemBrusting))
        return true;
    if (r->IsNowItemEmpty())
        return false;
    if (r->IsWarpInBoard)
        return r->CheckLastDrop();
    return true;
}

// True when the piece here has no straight fall left, which is the condition for sliding sideways
// in GravityDropItemRow.
bool Board::CheckLastDrop() const
{
    // Warps that lead back here would ask for ever; the piece counts as at rest.
    if (m_InLastDropCheck)
        return true;
    WalkGuard guard(m_InLastDropCheck);
    // A piece at an entrance leaves through the paired exit, so only that cell is asked.
    if (IsWarpInBoard)
        return LastDropSingle(m_warpOutBoard);
    for (Board* r : DropReference())
        if (!LastDropSingle(r))
            return false;
    return true;
}

// The piece changes owner at once, before it has visibly moved: the giving cell is already empty
// and can be refilled in the same pass. This cell must be empty beforehand, since its m_item is
// overwritten.
void Board::ItemDrop(Board* drop, bool side)
{
    if (!drop || !drop->m_item)
        return;
    m_item = drop->m_item;
    drop->m_item = nullptr;
    m_item->m_Board = this;
    ItemDropAnim(false, side);
}

void Board::ItemDropAnim(bool create, bool side)
{
    if (!m_item)
        return;
    IsDropAnim = true;
    Item* item = m_item;
    // The task runs on the piece, while the callback works on the cell. Until the callback comes,
    // IsDropAnim keeps the cell out of matches and further drops; it then picks a direction for
    // the next refill and asks for a match check.
    item->StartTask(item->DropAnim(GetBoardPos(), create, side, this,
        [this] {
            ChangeDropDir(nullptr);
            IsMatchingCheck = true;
            IsDropAnim = false;
        },
        DropDir()));
}

// Builds a second piece of the same kind and colour at the exit, while the piece at the entrance
// is left to WarpInItemDestroy.
void Board::WarpOutItemCreate(Board* top)
{
    Item* src = top ? top->m_item : nullptr;
    if (!src)
        return;
    Item* item = GenItem(src->m_ItemType, src->m_Color, false, false);
    if (!item)
        return;
    item->Copy(src);
    item->m_ItemDrop.Copy(src->m_ItemDrop);
    // This count is what the limit at the entrances is compared with.
    item->m_WarpPassCount = src->m_WarpPassCount + 1;
    engine::Vec3 exit = GetBoardPos();
    engine::Vec3 v = GetWarpDropVector();
    // Fed from above, v points down, so the piece starts one pitch above the exit and slides in.
    item->GetTransform().SetPosition({exit.x - v.x, exit.y - v.y, exit.z - v.z});
    IsDropAnim = true;
    engine::Vec3 des{exit.x, exit.y, exit.z + 0.01f};
    item->StartTask(item->DropAnim(des, false, false, this,
        [this, item] {
            IsMatchingCheck = true;
            IsDropAnim = false;
            // The slide ends 0.01 off in z, and this puts the piece back at the depth of the cell.
            item->GetTransform().SetPosition(GetBoardPos());
        },
        DropDir()));
}

void Board::WarpInItemDestroy(Board* top)
{
    Item* item = top ? top->m_item : nullptr;
    if (!item)
        return;
    // The entrance is free from here on and can be refilled while the old piece is still sliding
    // out. That piece has no cell any more, so the animation gets a null board and the piece
    // destroys itself at the end.
    top->m_item = nullptr;
    engine::Vec3 entrance = top->GetBoardPos();
    item->GetTransform().SetPosition({entrance.x, entrance.y, entrance.z + 0.01f});
    engine::Vec3 v = top->GetWarpDropVector();
    engine::Vec3 des{entrance.x + v.x, entrance.y + v.y, entrance.z + 0.01f + v.z};
    item->StartTask(item->DropAnim(des, false, false, nullptr, [item] { item->Destroy(); }, top->DropDir()));
}
