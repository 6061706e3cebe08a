/*
 * Gives every piece its neutral behaviour: reading its kind from the item table, resetting itself
 * for reuse, colours, touches and falling. Pieces are pooled, so Init must clear whatever the last
 * life left behind. The touch handlers work together through static fields: a press stores Swap_A,
 * entering another piece stores Swap_B, and for a swap the pair goes to MatchManager::Switching.
 * Falls are handed to m_ItemDrop, which keeps the speed between cells.
 */
#include "game/board/Item.h"
#include "game/board/SpriteChild.h"

#include "game/board/Board.h"
#include "game/board/ItemManager.h"
#include "game/board/ItemTable.h"
#include "game/board/items/JellyMon.h"
#include "game/core/Debug.h"
#include "game/core/ObjectPool.h"
#include "game/match/MatchManager.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

// The kind name is turned into an ItemType and then into a table row. Without a row the members
// keep the values they had.
void Item::Load(const engine::TemplateFields& fields)
{
    std::string kind = fields.String("kind");
    std::optional<ItemType> type = engine::EnumFromName<ItemType>(kind);
    const ItemInfo* info = type ? ItemTable::Find(*type) : nullptr;
    if (!info) {
        Util::Debug::LogError("Item: no table row for kind '" + kind + "'");
        return;
    }
    List_KindSprite = info->sprites;
    CreateScore = info->CreateScore;
    DestoryScore = info->DestoryScore;
    Match = info->Match;
    Switch = info->Switch;
    Drop = info->Drop;
    m_Brust = info->Brust;
    ArountBrust = info->ArountBrust;
    HaveNextItem = info->HaveNextItem;
}

void Item::OnCreate()
{
    m_SpriteRender = SpriteChild::Find(GetObject());
    // Colourless kinds keep this look; coloured ones change it with their colour.
    SetSprite(0);
}

void Item::OnDeactivate() {}

// The gesture pointers are static and outlive the piece, so a released piece must take itself out
// of them.
void Item::OnRelease()
{
    if (Swap_A == this)
        Swap_A = nullptr;
    if (Swap_B == this)
        Swap_B = nullptr;
}

// Init caches the controller; before that the current instance is used. The result can be null,
// and callers check for it.
MatchManager* Item::MatchMgr() const { return m_MatchMgr ? m_MatchMgr : MatchManager::Instance(); }

int Item::GetDestoryScore(bool) { return DestoryScore; }

void Item::Init(Board* board, ItemType type, ColorType color)
{
    m_MatchMgr = MatchManager::Instance();
    m_UIMgr = UI_ThreeMatch::Instance();
    SetVisible(true);
    m_Conbinetype = ItemType::None;
    m_WarpPassCount = 0;
    m_ItemDestoryTime = 0.25f;
    m_Board = board;
    m_ItemType = type;
    m_MissionApplied = false;
    m_BrustEffect = true;
    m_BrustScore = true;
    m_BrustArround = true;
    m_BrustSound = true;
    m_ItemDrop.Init();
    // A creation tween killed by an early return to the pool must not leave the next life waiting.
    m_CreateAnim = false;
    GetTransform().SetLocalScale({1, 1, 1});
    // Only a renderer on a child object is moved back to the origin. If it sits on the piece
    // itself, this would move the whole piece.
    if (m_SpriteRender && &m_SpriteRender->GetObject() != &GetObject())
        m_SpriteRender->GetTransform().SetLocalPosition({0, 0, 0});
    // Ends tasks still running on this component from its last life, before the new colour is set.
    StopAllTasks();
    // Rnd is a request, not a colour: it is resolved here to one of the stage's colours, or to
    // None when there is no controller, which keeps the current sprite.
    if (color == ColorType::Rnd)
        SetColorRandom();
    else
        SetColor(color);
}

void Item::Copy(Item*) {}

// Kinds without a burst of their own still report, so the board never waits on them.
void Item::Brust(std::function<void()> Complete)
{
    if (Complete)
        Complete();
}

// As with Brust, the base has nothing to play and reports at once, so a caller waiting for
// Complete can go on.
void Item::Take(std::function<void()> Complete)
{
    if (Complete)
        Complete();
}

bool Item::CheckCombine(ItemType) { return false; }

void Item::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // A focus that includes this piece is reset before the combination is reported.
    MatchManager* mm = MatchMgr();
    if (mm && mm->FocusContainsItem(this))
        mm->FocusInit();
    m_Conbinetype = combinetype;
    if (Complete)
        Complete();
}

void Item::MissionApply() { m_MissionApplied = true; }

void Item::Destroy()
{
    if (ObjectPool* pool = ObjectPool::Instance()) {
        pool->Restore(GetObject());
        return;
    }
    Util::Debug::LogWarning("Item::Destroy: no object pool; the piece is only hidden");
    GetObject().SetActive(false);
}

void Item::SetSprite(int index) { SpriteChild::Show(m_SpriteRender, Atlas, List_KindSprite, index); }

void Item::ResetSprite()
{
    if (!m_SpriteRender)
        return;
    engine::Transform& t = m_SpriteRender->GetTransform();
    t.SetLocalScale({1, 1, 1});
    t.SetLocalEuler({0, 0, 0});
}

void Item::SetColor(ColorType color)
{
    m_Color = color;
    // Sprites are stored from index 0 for colour value 1, so a colour with value 3 shows entry 2.
    if (color != ColorType::None)
        SetSprite(static_cast<int>(color) - 1);
}

void Item::SetVisible(bool visible) { SpriteChild::SetVisible(m_SpriteRender, GetObject(), visible); }

// One flag switches score, sound and effect together; m_BrustArround is left as it is.
void Item::SetDestroyTime(float DestoryTime, bool bBust)
{
    m_ItemDestoryTime = DestoryTime;
    m_BrustScore = bBust;
    m_BrustSound = bBust;
    m_BrustEffect = bBust;
}

void Item::SetColorRandom() { SetColor(GetRandomColor()); }

void Item::SetColorRandomOther() { SetColor(GetRandomOtherColor()); }

ColorType Item::GetRandomOtherColor()
{
    MatchManager* mm = MatchMgr();
    if (!mm)
        return m_Color;
    const std::vector<ColorType>& colors = mm->m_AppearColor;
    // Collected first to learn whether another colour exists at all; without one the draws below
    // could not succeed. The list also serves as the last resort after 32 failed draws.
    std::vector<ColorType> others;
    for (ColorType c : colors)
        if (c != m_Color)
            others.push_back(c);
    if (others.empty())
        return m_Color;
    // Drawing through the easing keeps its odds; the bound ends the case where the easing
    // leaves only the current colour to draw.
    for (int attempt = 0; attempt < 32; ++attempt) {
        ColorType c = mm->GetRandomColor();
        if (c != m_Color && c != ColorType::None)
            return c;
    }
    return others[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(others.size())))];
}

ColorType Item::GetRandomColor()
{
    MatchManager* mm = MatchMgr();
    return mm ? mm->GetRandomColor() : ColorType::None;
}

void Item::SetBrustSound(bool snd) { m_BrustSound = snd; }

void Item::OnTouchDown()
{
    MatchManager* mm = MatchMgr();
    // While two pieces move the pair is theirs: another finger would hand their combination
    // the wrong piece (the moved one then stays drawn over its partner's cell).
    if (!mm || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait || mm->isSwitching)
        return;
    // Raised before the touch state is looked at, so listeners hear of a press even when the state
    // is NotTouch.
    if (OnClickItem.Count() > 0)
        OnClickItem.Raise(this);
    switch (mm->m_TouchState) {
    case TouchState::Switching:
        // The press only arms the swap. SwitchingTouch turns true once a partner has been entered.
        Swap_A = this;
        SwitchingTouch = false;
        SwitchStart = true;
        break;
    case TouchState::CashItemUse:
        if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance())
            ui->CashItemUse(m_Board);
        break;
    case TouchState::JellyMonDrop:
        Swap_A = this;
        SwitchingTouch = false;
        break;
    case TouchState::NotTouch:
        break;
    }
}

void Item::OnTouchEnter()
{
    MatchManager* mm = MatchMgr();
    if (!mm || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait)
        return;
    switch (mm->m_TouchState) {
    case TouchState::Switching:
        // Disarming SwitchStart allows one swap per press: press A, drag onto its right neighbour
        // B, and A and B are switched; dragging on to C does nothing. Entering a piece that is not
        // a neighbour leaves the swap armed, so a later neighbour still counts.
        if (SwitchStart && Swap_A && Swap_A != this && Swap_A->CheackNeighbor(this)) {
            Swap_B = this;
            SwitchingTouch = true;
            SwitchStart = false;
            mm->Switching(Swap_A, this);
        }
        break;
    case TouchState::JellyMonDrop:
        // No neighbour test here: the target may be anywhere on the board, and the last other
        // piece entered wins.
        if (Swap_A && Swap_A != this) {
            Swap_B = this;
            SwitchingTouch = true;
        }
        break;
    default:
        break;
    }
}

void Item::OnTouchUp()
{
    MatchManager* mm = MatchMgr();
    if (!mm || mm->m_MatchState != MatchState::Playing || mm->m_StepType != StepType::Wait)
        return;
    switch (mm->m_TouchState) {
    case TouchState::JellyMonDrop:
        // The release goes to the piece where the press began, so m_Board is the starting cell,
        // not the one under the finger.
        JellyMon::JellyMonDrop(m_Board);
        break;
    case TouchState::Switching:
        // Without this, a later touch moving over a neighbour of Swap_A could still start a swap.
        SwitchStart = false;
        break;
    default:
        break;
    }
}

bool Item::CheackNeighbor(const Item* item) const
{
    if (!m_Board || !item)
        return false;
    // Only the four straight directions count, so diagonal cells never swap. The test goes through
    // the cell's m_item, so it asks who stands there now.
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        Board* n = (*m_Board)[dir];
        if (n && n->m_item == item)
            return true;
    }
    return false;
}

void Item::ResetPosition()
{
    if (!m_Board)
        return;
    engine::Vec3 p = m_Board->GetBoardPos();
    GetTransform().SetPosition({p.x, p.y, 0});
}

void Item::ResetSwapState()
{
    SwitchingTouch = false;
    SwitchStart = false;
    Swap_A = nullptr;
    Swap_B = nullptr;
}

// The parameters are held by value because the wait can outlast the caller's frame. A piece that
// is inactive once the wait ends does not fall, and onComplete is not called.
engine::Task Item::DropAnim(engine::Vec3 des, bool Create, bool side, Board* bd, std::function<void()> onComplete,
    DROP_DIR drop_Dir)
{
    while (m_CreateAnim)
        co_await engine::WaitFrame{};
    if (GetObject().ActiveInHierarchy())
        co_await m_ItemDrop.Co_ItemDrop(this, des, Create, side, bd, std::move(onComplete), drop_Dir);
}

void Item::ListDropAnim(DROP_DIR drop_Dir)
{
    ItemManager* im = ItemManager::Instance();
    ItemHardness hardness = im ? im->Hardness : ItemHardness::NORMAL;
    if (hardness == ItemHardness::HARD)
        return;
    // The piece flattens along its fall: a vertical one first scales to 1.1 by 0.9, a sideways one
    // to 0.9 by 1.1.
    bool vertical = drop_Dir == DROP_DIR::U || drop_Dir == DROP_DIR::D;
    float a = vertical ? 1.1f : 0.9f;
    float b = vertical ? 0.9f : 1.1f;
    engine::Transform& t = GetTransform();
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{a, b, 1}, 0.1f).SetEase(engine::Ease::OutCubic));
    // SOFT adds a swing the other way, making 0.3 in all against 0.2 for NORMAL. HARD has already
    // returned without any squash.
    if (hardness == ItemHardness::SOFT)
        seq.Append(engine::Tweens::Scale(t, engine::Vec3{b, a, 1}, 0.1f).SetEase(engine::Ease::OutCubic));
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.1f).SetEase(engine::Ease::OutCubic));
    seq.SetTarget(&GetObject());
    seq.OnComplete([this] { GetTransform().SetLocalScale({1, 1, 1}); });
}
