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
#include "game/ui/UIMask.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float Pitch = MatchDefine::BoardWidth;
constexpr float Half = MatchDefine::BoardWidth / 2;

template <class T>
void Erase(std::vector<T*>& list, const void* item)
{
    std::erase_if(list, [item](const T* p) { return static_cast<const void*>(p) == item; });
}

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

void Board::OnRelease() { Erase(ListMagicColorBoard, this); }

MatchManager* Board::MatchMgr() const { return m_matchMgr ? m_matchMgr : MatchManager::Instance(); }

ItemManager* Board::ItemMgr() const { return m_itemMgr ? m_itemMgr : ItemManager::Instance(); }

engine::Vec3 Board::GetBoardPos() const { return GetTransform().Position(); }

void Board::Init(int x, int y, const Stage& stage)
{
    X = x;
    Y = y;
    m_stage = &stage;

    std::size_t index = static_cast<std::size_t>(x + 9 * y);
    m_PossibleDropDirs.clear();
    if (stage.DropDirs && index < stage.DropDirs->size())
        m_PossibleDropDirs = (*stage.DropDirs)[index];
    else
        Util::Debug::LogWarning("Board::Init: no drop directions for cell " + std::to_string(index) + "; falling from above");
    SeleteDropIndex = 0;
    IsListDrop = false;
    auto list = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), DROP_DIR::List);
    if (list != m_PossibleDropDirs.end()) {
        m_PossibleDropDirs.erase(list);
        IsListDrop = true;
    }
    // A cell must fall from somewhere; an empty list would leave DropDir without an entry.
    if (m_PossibleDropDirs.empty())
        m_PossibleDropDirs.push_back(DROP_DIR::U);

    GetTransform().SetLocalPosition({Pitch * x, -Pitch * y, 0});

    IsItemBrusting = false;
    IsPanelBrusting = false;
    PanelBrustingCount = 0;
    IsDropAnim = false;
    ItemDestroy();
    PanelDestroy();

    IsCreatorEmpty = IsCreatorFood = IsCreatorSprial = IsCreatorTimeBomb = false;
    IsCreatorFoodSprial = IsCreatorFoodTimeBomb = IsCreatorSprialTimeBomb = false;
    IsCreatorKey = IsCreatorKeyFood = IsCreatorKeyTimeBomb = false;
    IsWarpInBoard = IsWarpOutBoard = IsConveyerBeltBoard = false;
    IsCakeBoard = IsJamBoard = IsRingBoard = false;
    m_warpInBoard = m_warpOutBoard = nullptr;
    m_warpInPanel = m_warpOutPanel = nullptr;

    StopAllTasks();
    Side_Dir = engine::Random::Chance() ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

void Board::Clear()
{
    ListMagicColorBoard.clear();
    ListBottlePanel.clear();
    ListRingPanel.clear();
}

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

void Board::ForgetPanel(const Panel* panel)
{
    Erase(ListWarpPanel, panel);
    Erase(ListFoodArvPanel, panel);
    Erase(ListBearStartPanel, panel);
    Erase(ListRingPanel, panel);
    Erase(ListBottlePanel, panel);
    Erase(ListConveyerBeltPanel, panel);
}

float Board::GetPanelDepth(PanelType type)
{
    float t = static_cast<float>(static_cast<int>(type));
    return t > 0 ? t / 100.0f : t / 100.0f - 0.5f;
}

Board* Board::At(int x, int y) const
{
    MatchManager* mm = MatchMgr();
    return mm ? mm->GetBoard(x, y) : nullptr;
}

Board* Board::Top() const { return At(X, Y - 1); }
Board* Board::Bottom() const { return At(X, Y + 1); }
Board* Board::Left() const { return At(X - 1, Y); }
Board* Board::Right() const { return At(X + 1, Y); }
Board* Board::TopLeft() const { return At(X - 1, Y - 1); }
Board* Board::TopRight() const { return At(X + 1, Y - 1); }
Board* Board::BottomLeft() const { return At(X - 1, Y + 1); }
Board* Board::BottomRight() const { return At(X + 1, Y + 1); }

Board* Board::operator[](DROP_DIR dir) const
{
    switch (dir) {
    case DROP_DIR::U: return Top();
    case DROP_DIR::D: return Bottom();
    case DROP_DIR::L: return Left();
    case DROP_DIR::R: return Right();
    default: return nullptr;
    }
}

Board* Board::operator[](SQR_DIR dir) const
{
    switch (dir) {
    case SQR_DIR::TOP: return Top();
    case SQR_DIR::BOTTOM: return Bottom();
    case SQR_DIR::LEFT: return Left();
    case SQR_DIR::RIGHT: return Right();
    case SQR_DIR::TOPRIGHT: return TopRight();
    case SQR_DIR::TOPLEFT: return TopLeft();
    case SQR_DIR::BOTTOMLEFT: return BottomLeft();
    case SQR_DIR::BOTTOMRIGHT: return BottomRight();
    default: return nullptr;
    }
}

Board* Board::operator[](int side) const
{
    switch (side) {
    case 0: return Top();
    case 1: return Bottom();
    case 2: return Right();
    case 3: return Left();
    default: return nullptr;
    }
}

DROP_DIR Board::DropDir() const
{
    if (SeleteDropIndex < 0 || SeleteDropIndex >= static_cast<int>(m_PossibleDropDirs.size()))
        return DROP_DIR::U;
    return m_PossibleDropDirs[static_cast<std::size_t>(SeleteDropIndex)];
}

void Board::SetDropDir(DROP_DIR dir)
{
    auto it = std::find(m_PossibleDropDirs.begin(), m_PossibleDropDirs.end(), dir);
    if (it != m_PossibleDropDirs.end())
        SeleteDropIndex = static_cast<int>(it - m_PossibleDropDirs.begin());
}

Board* Board::Drop() const { return (*this)[DropDir()]; }

std::vector<Board*> Board::Drops() const
{
    std::vector<Board*> out;
    out.reserve(m_PossibleDropDirs.size());
    for (DROP_DIR d : m_PossibleDropDirs)
        out.push_back((*this)[d]);
    return out;
}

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

Board* Board::RealDrop() const { return IsWarpOutBoard ? m_warpInBoard : Drop(); }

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

template <class Pred>
bool All(const std::vector<Panel*>& stack, Pred pred)
{
    return std::all_of(stack.begin(), stack.end(), [&](const Panel* p) { return pred(*p); });
}

template <class Pred>
bool Any(const std::vector<Panel*>& stack, Pred pred)
{
    return std::any_of(stack.begin(), stack.end(), [&](const Panel* p) { return pred(*p); });
}

} // namespace

bool Board::IsPanelItemExist() const { return All(m_listPanel, [](const Panel& p) { return p.ItemExist; }); }
bool Board::IsPanelItemDrop() const { return All(m_listPanel, [](const Panel& p) { return p.ItemDrop; }); }
bool Board::IsPanelItemMatch() const { return All(m_listPanel, [](const Panel& p) { return p.ItemMatch; }); }
bool Board::IsPanelItemSwitch() const { return All(m_listPanel, [](const Panel& p) { return p.ItemSwitch; }); }
bool Board::IsPanelItemBrust() const { return All(m_listPanel, [](const Panel& p) { return p.ItemBrust; }); }
bool Board::IsPanelBrust() const { return All(m_listPanel, [](const Panel& p) { return p.PanelBrust; }); }
bool Board::IsPanelDestory() const { return All(m_listPanel, [](const Panel& p) { return p.PanelDestroy; }); }
bool Board::IsPanelArountBrust() const { return Any(m_listPanel, [](const Panel& p) { return p.ArountBrust; }); }
bool Board::IsPanelTogetherMission() const { return Any(m_listPanel, [](const Panel& p) { return p.TogetherMission; }); }
bool Board::IsPanelCage() const { return Any(m_listPanel, [](const Panel& p) { return p.ItemExist && !p.ItemDrop; }); }
bool Board::IsPanelFixed() const { return Any(m_listPanel, [](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; }); }
bool Board::IsPanelNeverMission() const
{
    return Any(m_listPanel, [](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
}
bool Board::IsPanelBrustDestroy() const
{
    return !m_listPanel.empty() && m_listPanel.back()->PanelBrust && m_listPanel.back()->PanelDestroy;
}
bool Board::IsNowPanelBrust() const { return !m_listPanel.empty() && m_listPanel.back()->PanelBrust; }
bool Board::IsNowItemEmpty() const { return !m_item && IsPanelItemExist(); }
bool Board::IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
bool Board::IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
bool Board::IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
bool Board::IsNowItemBrust() const { return m_item && IsPanelItemBrust() && IsItemBrust() && !IsItemBrusting; }
bool Board::IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !IsPanelBrusting; }
bool Board::IsNowBoardBrust() const { return IsNowItemBrust() || (IsPanelBrustDestroy() && !IsPanelBrusting); }

bool Board::IsNowItemDrop() const
{
    if (IsItemBrusting || IsDropAnim || !IsItemDrop() || !IsPanelItemDrop())
        return false;
    return !IsWarpInBoard || m_item->m_WarpPassCount < WarpCount;
}

bool Board::IsCondItemDrop() const
{
    if (!IsPanelItemExist() || !IsPanelItemDrop())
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
    panel->GetTransform().SetLocalPosition({0, 0, GetPanelDepth(type)});
    panel->GetTransform().SetLocalEuler({0, 0, 0});
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

void Board::ReturnPanel(Panel* panel)
{
    if (!panel)
        return;
    if (panel->m_Board && panel->m_Board != this)
        return;
    ReturnToPool(panel->GetObject());
}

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
        float own = mask->GetTransform().LocalPosition().z;
        quad->GetTransform().SetLocalPosition({-Half, -Half, 0.5f * quad->depth - own});
    } else {
        Util::Debug::LogError("Board: edge mask template '" + m_maskTemplate + "' has no mask quad");
    }
    return mask;
}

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

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const
{
    for (ConveyerBeltPanel* belt : ListConveyerBeltPanel)
        if (belt && belt->m_Board == this)
            return belt;
    return nullptr;
}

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

Item* Board::GenItem(ItemType type, ColorType color, bool falling, bool score)
{
    if (type == ItemType::None)
        return nullptr;
    if (m_item) {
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
    if (falling) {
        engine::Vec3 v = GetDropVector();
        t.SetPosition({p.x + v.x * Pitch, p.y + v.y * Pitch, p.z + v.z * Pitch});
        if (im->WaitCreateAnim)
            item->m_CreateAnim = true;
    } else {
        t.SetPosition(p);
    }
    t.SetLocalScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Scale(t, 1.0f, 0.1f).OnComplete([item] { item->m_CreateAnim = false; });

    if (score)
        if (MatchManager* mm = MatchMgr())
            mm->ScoreTextShow(item->CreateScore, this, color == ColorType::Rnd ? item->m_Color : color);
    return item;
}

void Board::ItemDestroy()
{
    if (m_item) {
        Item* item = m_item;
        m_item = nullptr;
        item->Destroy();
    }
    IsDropAnim = false;
}

void Board::CombineBrust(ItemType combinetype)
{
    if (IsItemBrusting || !m_item)
        return;
    IsItemBrusting = true;
    m_item->CombineBrust(combinetype, [this] { IsItemBrusting = false; });
}

bool Board::FindMatches_Color_Check(ColorType color, const Board* board)
{
    return board && board->m_item && board->IsNowItemMatch() && !board->IsItemBrusting && !board->IsDropAnim
        && board->m_item->m_Color == color;
}

void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& countedItem, SQR_DIR dir) const
{
    for (Board* next = (*this)[dir]; FindMatches_Color_Check(color, next); next = (*next)[dir])
        countedItem.push_back(next);
}

std::vector<Board*>& Board::FindMatchesHorizontal(std::vector<Board*>& list) const
{
    list.clear();
    FindMatches_Dir_Recursive(m_item->m_Color, list, SQR_DIR::LEFT);
    FindMatches_Dir_Recursive(m_item->m_Color, list, SQR_DIR::RIGHT);
    if (list.size() < 2)
        list.clear();
    return list;
}

std::vector<Board*>& Board::FindMatchesVertical(std::vector<Board*>& list) const
{
    list.clear();
    FindMatches_Dir_Recursive(m_item->m_Color, list, SQR_DIR::TOP);
    FindMatches_Dir_Recursive(m_item->m_Color, list, SQR_DIR::BOTTOM);
    if (list.size() < 2)
        list.clear();
    return list;
}

std::vector<Board*>& Board::FindMatches2X2(std::vector<Board*>& list) const
{
    FindMatches2X2(m_item->m_Color, list);
    return list;
}

bool Board::FindMatches2X2(ColorType color, std::vector<Board*>& countedItem) const
{
    // Each square as its vertical, horizontal and diagonal neighbour: right-below, left-below,
    // right-above, left-above.
    const SQR_DIR squares[4][3] = {
        {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT},
        {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
        {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
        {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
    };
    for (const auto& square : squares) {
        countedItem.clear();
        for (SQR_DIR dir : square) {
            Board* other = (*this)[dir];
            if (FindMatches_Color_Check(color, other))
                countedItem.push_back(other);
        }
        if (countedItem.size() == 3)
            return true;
    }
    countedItem.clear();
    return false;
}

std::vector<Board*>& Board::FindMatchesAround()
{
    MatchItemList.clear();
    TempList.clear();
    if (!m_item || !m_item->Match)
        return MatchItemList;
    auto takeNew = [this] {
        for (Board* b : TempList)
            if (std::find(MatchItemList.begin(), MatchItemList.end(), b) == MatchItemList.end())
                MatchItemList.push_back(b);
        TempList.clear();
    };
    FindMatchesHorizontal(TempList);
    takeNew();
    FindMatchesVertical(TempList);
    takeNew();
    if (FindMatches2X2(m_item->m_Color, TempList))
        takeNew();
    TempList.clear();
    return MatchItemList;
}
