/*
 * Builds the look of a belt cell from its text record and carries pieces one cell along the belt.
 * A belt turn runs in three phases: ConveyerBeltInItSetting lifts the piece of a cell into
 * CoveyerItem, ConveyerBeltMove pulls in the piece lifted from the cell before, and
 * ConveyerBeltStop clears the lifted pointers. Each phase has to finish on the whole belt before
 * the next begins, because a move reads its neighbour's CoveyerItem. A start cell has no cell
 * before it, so it makes a copy of the piece leaving m_EndBoard.
 */
#include "game/board/panels/ConveyerBeltPanel.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/Debug.h"
#include "game/core/MatchDefine.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <memory>

namespace {

constexpr float Pitch = MatchDefine::BoardWidth;
constexpr float Half = MatchDefine::BoardWidth / 2;

int DirValue(ConveyerBeltDir d) { return static_cast<int>(d); }

// Depth lift of a piece carried toward or out of a side: the near sides sit lower.
float SideDepth(ConveyerBeltDir side)
{
    return side == ConveyerBeltDir::Left || side == ConveyerBeltDir::Top ? 0.06f : 0.11f;
}

} // namespace

void ConveyerBeltPanel::OnCreate()
{
    Panel::OnCreate();
    engine::Object& self = GetObject();
    m_sprites.clear();
    if (m_SpriteRender)
        m_sprites.push_back(m_SpriteRender);
    m_moveAnimator1 = self.FindChild("arrow_straight");
    m_moveAnimator2 = self.FindChild("arrow_corner");
    m_Mask = self.FindChild("mask");
    m_Particle = self.FindChild("effect");
}

bool ConveyerBeltPanel::IsMirroredCorner(ConveyerBeltDir in, ConveyerBeltDir out)
{
    // The sides form a ring of four. In 1 and out 0 gives 1, which equals in, so the corner is
    // plain; in 0 and out 1 gives 2, so it is mirrored. The modulo closes the ring for out 3 and
    // in 0.
    return (DirValue(out) + 1) % 4 != DirValue(in);
}

engine::Vec3 ConveyerBeltPanel::SideOffset(ConveyerBeltDir side)
{
    switch (side) {
    case ConveyerBeltDir::Left: return {-Pitch, 0, 0};
    case ConveyerBeltDir::Top: return {0, Pitch, 0};
    case ConveyerBeltDir::Right: return {Pitch, 0, 0};
    case ConveyerBeltDir::Bottom: return {0, -Pitch, 0};
    }
    return {0, 0, 0};
}

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    // Until an end cell is set again, a start cell finds no piece to bring in and its move
    // completes at once.
    m_EndBoard = nullptr;
    // Both arrows are hidden because an earlier record may have used the other one.
    for (engine::Object* arrow : {m_moveAnimator1, m_moveAnimator2})
        if (arrow)
            arrow->SetActive(false);
    if (std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(addInfo)) {
        m_ConveyerBeltInfo = *info;
    } else {
        // A belt cell without its record joins no belt.
        Util::Debug::LogError("conveyor belt without a readable record: " + addInfo);
        m_ConveyerBeltInfo = ConveyerBeltInfo{};
        m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
    }

    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    float in = static_cast<float>(DirValue(info.Dir_In));
    // Opposite sides differ by 2, as 0 and 2 do; neighbouring sides differ by 1, or by 3 across
    // the end of the ring.
    bool straight = std::abs(DirValue(info.Dir_In) - DirValue(info.Dir_Out)) == 2;
    m_moveAnimator = straight ? m_moveAnimator1 : m_moveAnimator2;
    SetSprite(straight ? 1 : 2);
    engine::Vec3 spriteTurn{0, 0, in * -90};
    engine::Vec3 arrowTurn{0, 0, -90 * in};
    // The mirrored corner reuses the same art, flipped by 180 degrees about x with the sign of the
    // z turn reversed: for in = 1 that is 90 instead of -90.
    if (!straight && IsMirroredCorner(info.Dir_In, info.Dir_Out)) {
        spriteTurn = {180, 0, in * 90};
        arrowTurn = {180, 0, 90 * in};
    }
    if (m_SpriteRender)
        m_SpriteRender->GetTransform().SetLocalEuler(spriteTurn);
    if (m_moveAnimator)
        m_moveAnimator->GetTransform().SetLocalEuler(arrowTurn);

    bool openEnd = info.Type != ConveyerBeltType::Mid;
    for (engine::Object* o : {m_Mask, m_Particle})
        if (o)
            o->SetActive(openEnd);
    if (!openEnd || !board)
        return;
    // The belt is open where pieces appear on a start cell and where they vanish on an end cell.
    ConveyerBeltDir side = info.Type == ConveyerBeltType::Start ? info.Dir_In : info.Dir_Out;
    engine::Vec3 cell = board->GetBoardPos();
    if (m_Mask) {
        engine::Vec3 d = SideOffset(side);
        // These depths stay 0.04 above those SideDepth gives to carried pieces: 0.1 against 0.06
        // and 0.15 against 0.11. Changing one set means checking the other.
        float dz = side == ConveyerBeltDir::Left || side == ConveyerBeltDir::Top ? 0.1f : 0.15f;
        m_Mask->GetTransform().SetPosition({cell.x - Half + d.x, cell.y - Half + d.y, cell.z + dz});
    }
    if (m_Particle) {
        static constexpr float Turn[] = {0, 270, 180, 90};
        engine::Vec3 d = SideOffset(side);
        // Half the side offset puts the effect on the border between the cell and the space
        // outside it.
        m_Particle->GetTransform().SetPosition({cell.x + d.x / 2, cell.y + d.y / 2, cell.z - 0.2f});
        m_Particle->GetTransform().SetLocalEuler({0, 0, Turn[DirValue(side) & 3]});
        m_Particle->GetTransform().SetLocalScale({1, 1, 1});
    }
}

void ConveyerBeltPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }

void ConveyerBeltPanel::SetArrow(bool on)
{
    if (!m_moveAnimator)
        return;
    m_moveAnimator->SetActive(on);
    if (!on)
        return;
    if (auto* animator = m_moveAnimator->GetComponent<engine::Animator>())
        animator->Play("ConveyerBelt1");
}

void ConveyerBeltPanel::ConveyerBeltInItSetting()
{
    if (!m_Board)
        return;
    m_Board->CoveyerItem = m_Board->m_item;
    // With the slot emptied here, a cell that receives nothing in the move ends up without a
    // piece.
    m_Board->m_item = nullptr;
    SetArrow(true);
}

void ConveyerBeltPanel::ConveyerBeltStop()
{
    SetArrow(false);
    // The lifted piece has moved on or left; nothing may reach it through this cell again.
    if (m_Board)
        m_Board->CoveyerItem = nullptr;
}

Board* ConveyerBeltPanel::Neighbour(ConveyerBeltDir side) const
{
    if (!m_Board)
        return nullptr;
    switch (side) {
    case ConveyerBeltDir::Left: return m_Board->Left();
    case ConveyerBeltDir::Top: return m_Board->Top();
    case ConveyerBeltDir::Right: return m_Board->Right();
    case ConveyerBeltDir::Bottom: return m_Board->Bottom();
    }
    return nullptr;
}

void ConveyerBeltPanel::Carry(Item* item, const engine::Vec3& to, std::function<void()> done)
{
    engine::Transform& t = item->GetTransform();
    engine::Vec3 from = t.Position();
    float dx = to.x - from.x, dy = to.y - from.y;
    // Time follows distance, so pieces travel at one speed on average whatever the path. Depth is
    // left out of the distance.
    float seconds = std::sqrt(dx * dx + dy * dy) / ConveyerBeltSpeed;
    engine::Tweens::Move(t, to, seconds).SetEase(ConveyerBeltEase).OnComplete(std::move(done));
}

void ConveyerBeltPanel::Settle(Item* item, Board* cell)
{
    // Snapping to the cell also removes the depth lift that start and end cells add for the ride.
    item->GetTransform().SetPosition(cell->GetBoardPos());
    cell->IsMatchingCheck = true;
}

void ConveyerBeltPanel::ConveyerBeltMove(std::function<void()> Complete)
{
    Board* cell = m_Board;
    if (!cell) {
        Complete();
        return;
    }
    const ConveyerBeltInfo& info = m_ConveyerBeltInfo;
    engine::Vec3 here = cell->GetBoardPos();

    switch (info.Type) {
    case ConveyerBeltType::Mid: {
        Board* from = Neighbour(info.Dir_In);
        Item* item = from ? from->CoveyerItem : nullptr;
        if (!item) {
            Complete();
            return;
        }
        // The piece belongs to its new cell from the start of the ride, not from its end; only
        // position and match check wait for the landing.
        cell->m_item = item;
        item->m_Board = cell;
        Carry(item, here, [item, cell, Complete] {
            Settle(item, cell);
            Complete();
        });
        return;
    }
    case ConveyerBeltType::Start: {
        Item* leaving = m_EndBoard ? m_EndBoard->CoveyerItem : nullptr;
        // The start cell creates a new piece of the same kind and colour, while the end cell
        // carries the original out and destroys it.
        Item* item = leaving ? cell->GenItem(leaving->m_ItemType, leaving->m_Color, false, false) : nullptr;
        if (!item) {
            Complete();
            return;
        }
        // Brings over state that kind and colour do not hold, such as the count of a time bomb.
        item->Copy(leaving);
        float z = SideDepth(info.Dir_In);
        engine::Vec3 d = SideOffset(info.Dir_In);
        // The copy begins one cell outside the entry side and rides in at the lifted depth.
        item->GetTransform().SetPosition({here.x + d.x, here.y + d.y, here.z + z});
        Carry(item, {here.x, here.y, here.z + z}, [item, cell, Complete] {
            Settle(item, cell);
            Complete();
        });
        PlayEffect();
        return;
    }
    case ConveyerBeltType::End: {
        float z = SideDepth(info.Dir_Out);
        // The cell's part is done when the arriving piece has settled and its own one has left.
        auto pending = std::make_shared<int>(1);
        // The count starts at 1 for the cell's own piece and grows to 2 when another arrives, so
        // Complete runs once, after the later of the two. With neither piece, the direct call
        // below brings it from 1 to 0.
        auto finish = [pending, Complete] {
            if (--*pending == 0)
                Complete();
        };
        Board* from = Neighbour(info.Dir_In);
        if (Item* arriving = from ? from->CoveyerItem : nullptr) {
            ++*pending;
            cell->m_item = arriving;
            arriving->m_Board = cell;
            engine::Vec3 p = arriving->GetTransform().Position();
            arriving->GetTransform().SetPosition({p.x, p.y, p.z + z});
            Carry(arriving, {here.x, here.y, here.z + z}, [arriving, cell, finish] {
                Settle(arriving, cell);
                finish();
            });
        }
        // The own piece is still reachable here although m_item may just have been given to the
        // arriving one, because it was lifted beforehand.
        if (Item* own = cell->CoveyerItem) {
            engine::Vec3 p = own->GetTransform().Position();
            own->GetTransform().SetPosition({p.x, p.y, p.z + z});
            engine::Vec3 d = SideOffset(info.Dir_Out);
            Carry(own, {here.x + d.x, here.y + d.y, here.z + z}, [own, finish] {
                own->Destroy();
                finish();
            });
        } else {
            // Without a piece to send out, its share of the count is released right away;
            // otherwise Complete would never run.
            finish();
        }
        PlayEffect();
        return;
    }
    }
    // Reached only for a type outside the three cases, so that the caller still gets its
    // completion.
    Complete();
}

void ConveyerBeltPanel::PlayEffect()
{
    if (!m_Particle || !m_Particle->ActiveSelf())
        return;
    engine::Transform& t = m_Particle->GetTransform();
    // Running tweens are ended and the scale reset, so a quick second turn does not start from a
    // half-grown effect. The new run lasts 0.3 + 0.5 + 0.2 = 1 s.
    engine::Tweens::Kill(t);
    t.SetLocalScale({1, 1, 1});
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1.5f, 1.5f, 1}, 0.3f).SetEase(engine::Ease::OutBack));
    seq.AppendInterval(0.5f);
    seq.Append(engine::Tweens::Scale(t, engine::Vec3{1, 1, 1}, 0.2f).SetEase(engine::Ease::InBack));
}
