/*
 * Takes one layer off the cage for each key flown to it and refuses ordinary hits. BottleBrust
 * starts a task that sends out a key, waits for it to land, removes the layer and, after the last
 * one, takes the cage off the board. Each running flight is counted on the cell in
 * PanelBrustingCount, and m_RaisedHits remembers this cage's share so that deactivation gives back
 * just that much.
 */
#include "game/board/panels/BottleCagePanel.h"

#include "game/ability/EffectManager.h"
#include "game/ability/ParticleManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/items/KeyItem.h"
#include "game/board/panels/PanelFx.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <memory>

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    m_RaisedHits = 0;
    SetSprite(Defence);
}

// Complete is called even though the hit is refused, so the caller still gets its answer.
void BottleCagePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }

void BottleCagePanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::Bottle); }

void BottleCagePanel::OnDeactivate()
{
    Panel::OnDeactivate();
    // Flights stopped with the cage must not hold the turn; other hits of the cell still count.
    if (m_Board)
        m_Board->PanelBrustingCount = std::max(0, m_Board->PanelBrustingCount - m_RaisedHits);
    m_RaisedHits = 0;
}

void BottleCagePanel::BottleBrust(Item* key)
{
    if (!key || !key->m_Board || !m_Board)
        return;
    // Colour and cell are read from the key now, so the task never needs the burst key itself,
    // which may be gone before the flight ends.
    StartTask(Co_BottleBrust(key->m_Color, key->m_Board));
}

engine::Task BottleCagePanel::Co_BottleBrust(ColorType color, Board* keyCell)
{
    // Kept in a local so that the count raised here and lowered at the end belongs to the same
    // cell.
    Board* cell = m_Board;
    if (!cell || !keyCell)
        co_return;
    cell->PanelBrustingCount += 1;
    ++m_RaisedHits;

    // The flight outlives this task when the cage goes first: the key lands and goes back by itself.
    auto landed = std::make_shared<bool>(false);
    // A separate key piece makes the flight. If none is created, the layer still comes off after
    // the one-frame wait below.
    Item* flying = keyCell->CreateItem(ItemType::Key, color);
    if (flying) {
        engine::Transform& t = flying->GetTransform();
        engine::Vec3 from = t.Position();
        t.SetPosition({from.x, from.y, from.z - 1});
        ParticleManager* shine = nullptr;
        if (EffectManager* fx = PanelFx::Effects()) {
            shine = fx->BottleShine(keyCell->GetBoardPos());
            if (shine)
                shine->GetObject().SetParent(&flying->GetObject(), true);
        }
        engine::Vec3 to = cell->GetBoardPos();
        engine::Sequence& seq = engine::Tweens::NewSequence();
        // The key grows for 0.4 s and shrinks for the next 0.4 s, while a single jump spans the
        // full 0.8 s.
        seq.Insert(0, engine::Tweens::Scale(t, 1.5f, 0.4f).SetEase(engine::Ease::OutCubic));
        seq.Insert(0.4f, engine::Tweens::Scale(t, 0.5f, 0.4f).SetEase(engine::Ease::InCubic));
        seq.Insert(0, engine::Tweens::Jump(t, {to.x, to.y, to.z - 1}, 1.0f, 1, 0.8f).SetEase(engine::Ease::Linear));
        seq.SetTarget(&flying->GetObject());
        seq.OnComplete([landed, flying, shine] {
            if (shine) {
                MatchManager* mm = MatchManager::Instance();
                // The shine is moved off the key before the key is destroyed, since a child would
                // go with its parent.
                shine->GetObject().SetParent(mm ? mm->m_gameField : nullptr, true);
            }
            flying->Destroy();
            *landed = true;
        });
        // A plain pointer: the frame keeps the flag alive, and the wait holds nothing to release.
        const bool* done = landed.get();
        co_await engine::WaitUntil{[done] { return *done; }};
    }
    co_await engine::WaitFrame{};

    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->BottleEffect(cell->GetBoardPos());
    PanelFx::Sound("bottle_destroy");
    if (MatchManager* mm = MatchManager::Instance())
        mm->ScoreTextShow(DestoryScore, cell, ColorType::None);
    MissionApply();
    cell->PanelBrustingCount = std::max(0, cell->PanelBrustingCount - 1);
    --m_RaisedHits;

    // With two layers, the first key leaves 1 and stops here; the second leaves 0 and goes on to
    // remove the cage.
    if (Defence > 0)
        co_return;
    cell->IsMatchingCheck = true;
    // The cage leaves the list before the emptiness test, or it would count itself and the
    // remaining keys would not be converted.
    std::erase(Board::ListBottlePanel, this);
    if (Board::ListBottlePanel.empty() && KeyItem::m_Count > 0) {
        // No cage is left to open: the keys become plain pieces of their colour.
        if (MatchManager* mm = MatchManager::Instance())
            for (Board* b : mm->m_ListBoard)
                if (b && b->m_item && b->m_item->m_ItemType == ItemType::Key)
                    b->GenItem(ItemType::Normal, b->m_item->m_Color, false, false);
    }
    // Kept as the last step, so nothing here touches the panel after its removal.
    cell->PanelDestroy(this);
}
