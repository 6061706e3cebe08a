/*
 * Moves jelly bears along their drop paths by swapping each with the piece in the next cell, and
 * turns a bear at the head of its path into a normal piece. Step_Play changes the board at once
 * and leaves only the movement to the tweens. JumpCnt rises with each jump and falls when its
 * sequence completes, which holds Step_Process back until all have landed; then the bear spawn
 * step follows.
 */
#include "game/match/steps/BearJumpStep.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/items/JellyBearItem.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void BearJumpStep::Step_Init()
{
    Bears.clear();
    JumpCnt = 0;
    board = nullptr;
    top_board = nullptr;
}

void BearJumpStep::ReplaceBear()
{
    MatchManager* mm = MatchManager::Instance();
    if (!mm)
        return;
    for (Board* b : mm->m_ListBoard)
        if (b->m_item && b->m_item->m_ItemType == ItemType::JellyBear) {
            // The colour is read from the bear before GenItem runs, so the normal piece takes it
            // over.
            b->GenItem(ItemType::Normal, b->m_item->m_Color, false, false);
            if (EffectManager* effects = EffectManager::Instance())
                effects->ItemChangeEffect(b->GetBoardPos());
            SoundManager::Instance().PlayEffect("bear_goal");
        }
}

void BearJumpStep::Step_Play()
{
    Bears.clear();
    JumpCnt = 0;
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance();
    if (!mm)
        return;
    // Without stage data this is false, and the bears jump as usual.
    bool bearMission = mm->m_CSD && mm->m_CSD->isBearMission;
    if (bearMission && missions && missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0 &&
        JellyBearItem::m_Count > 0) {
        ReplaceBear();
    } else {
        for (Board* b : mm->m_ListBoard) {
            if (!b->m_item || !b->IsPanelItemDrop() || b->m_item->m_ItemType != ItemType::JellyBear)
                continue;
            board = b;
            top_board = b->GetDropBoard();
            // A bear on a conveyor cell at the head of its path neither changes nor jumps; it
            // stays for a later move.
            if (!top_board || b->IsWarpOutBoard) {
                // At the head of its path the bear has reached its goal.
                if (!b->IsConveyerBeltBoard) {
                    b->GenItem(ItemType::Normal, b->m_item->m_Color, false, false);
                    SoundManager::Instance().PlayEffect("bear_goal");
                }
                continue;
            }
            Item* bear = b->m_item;
            // Jump swaps the pieces at once, so this same loop can meet a bear again in the cell
            // it has just entered. The search in Bears keeps it from jumping twice in one move. A
            // bear also waits when the cell ahead is empty or holds another bear.
            if (top_board->m_item && top_board->IsPanelItemDrop() && top_board->m_item->m_ItemType != ItemType::JellyBear &&
                std::find(Bears.begin(), Bears.end(), bear) == Bears.end()) {
                Bears.push_back(bear);
                ++JumpCnt;
                Jump(b, top_board);
            }
        }
    }
    // The step always lasts until the next frame; Step_Process hands on.
}

void BearJumpStep::Jump(Board* from, Board* to)
{
    SoundManager::Instance().PlayEffect("bear_jump");
    Item* bear = from->m_item;
    Item* other = to->m_item;
    // Four links change together: each piece's m_Board and each cell's m_item must agree again
    // before any other code reads the board. The transforms still show the old places until the
    // tweens move them.
    bear->m_Board = to;
    other->m_Board = from;
    from->m_item = other;
    to->m_item = bear;
    engine::Transform& bt = bear->GetTransform();
    engine::Vec3 p = bt.Position();
    // The bear is shifted by 0.3 along z for the whole jump; the position set on completion
    // removes the shift.
    bt.SetPosition({p.x, p.y, p.z - 0.3f});
    engine::Vec3 toPos = to->GetBoardPos();
    engine::Vec3 fromPos = from->GetBoardPos();
    engine::Transform& ot = other->GetTransform();

    // The three appended height changes take 0.1, 0.3 and 0.1 seconds. Both moves start at 0 and
    // last 0.5, and the width returns between 0.4 and 0.5, so everything ends together.
    engine::Sequence& seq = engine::Tweens::NewSequence();
    seq.Append(engine::Tweens::ScaleY(bt, 0.8f, 0.1f).SetEase(engine::Ease::InQuart));
    seq.Append(engine::Tweens::ScaleY(bt, 1.1f, 0.3f).SetEase(engine::Ease::OutQuart));
    seq.Append(engine::Tweens::ScaleY(bt, 1.0f, 0.1f).SetEase(engine::Ease::InQuart));
    seq.Insert(0, engine::Tweens::Move(ot, {fromPos.x, fromPos.y, ot.Position().z}, 0.5f).SetEase(engine::Ease::OutQuart));
    seq.Insert(0, engine::Tweens::Move(bt, {toPos.x, toPos.y, p.z - 0.3f}, 0.5f).SetEase(engine::Ease::InOutBack));
    seq.Insert(0.1f, engine::Tweens::ScaleX(bt, 0.9f, 0.1f).SetEase(engine::Ease::OutQuart));
    seq.Insert(0.4f, engine::Tweens::ScaleX(bt, 1.0f, 0.1f).SetEase(engine::Ease::OutQuart));
    seq.OnComplete([this, from, to, bear, toPos] {
        bear->GetTransform().SetPosition(toPos);
        // Both cells hold a different piece now, so both are flagged for the next match search.
        from->IsMatchingCheck = true;
        to->IsMatchingCheck = true;
        --JumpCnt;
    });
}

void BearJumpStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    // With no jump started the count is already 0, and the step hands on at its first frame.
    if (mm && JumpCnt <= 0)
        mm->SetStep(StepType::BearSpawn);
}
