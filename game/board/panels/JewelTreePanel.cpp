/*
 * Collects jewels on a tree and trades a full set for four pieces sent out to the board. Brust
 * only decides whether a hit counts; Co_Process does the work over several frames. IsProcess stays
 * set for that whole time and guards JewelCnt, the slots and m_ListItem against a second run. Each
 * path calls Complete once, with false.
 */
#include "game/board/panels/JewelTreePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/PanelFx.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

#include <memory>

void JewelTreePanel::OnCreate()
{
    Panel::OnCreate();
    m_ListJewel.clear();
    // A slot missing from the template is skipped, so the list can be shorter than four; later
    // loops go by its size.
    for (int i = 0; i < 4; ++i)
        if (engine::Object* slot = GetObject().FindChild("jewel" + std::to_string(i)))
            if (auto* sr = slot->GetComponent<engine::SpriteRenderer>())
                m_ListJewel.push_back(sr);
}

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    Init();
}

void JewelTreePanel::Init()
{
    JewelCnt = 0;
    IsProcess = false;
    for (engine::SpriteRenderer* slot : m_ListJewel)
        slot->GetObject().SetActive(false);
}

void JewelTreePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    MissionManager* missions = MissionManager::Instance();
    // Once the missions are cleared, hits no longer start a hand-out.
    if (IsProcess || (missions && missions->CheckMissionClear())) {
        Complete(false, this);
        return;
    }
    StartTask(Co_Process(std::move(Complete)));
}

std::vector<Board*> JewelTreePanel::GetNormalItemBoards(int count)
{
    std::vector<Board*> pool;
    if (MatchManager* mm = MatchManager::Instance())
        for (Board* b : mm->m_ListBoard)
            if (b && b->m_item && b->m_item->m_ItemType == ItemType::Normal && !b->IsDropAnim && !b->IsItemBrusting)
                pool.push_back(b);
    std::vector<Board*> out;
    // Picks without repeats by removing each chosen cell from the pool. With three cells and a
    // count of four it returns three, so callers must go by the size of the result.
    while (static_cast<int>(out.size()) < count && !pool.empty()) {
        std::size_t pick = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())));
        out.push_back(pool[pick]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return out;
}

// Complete is taken by value so that it lives in the coroutine across the waits.
engine::Task JewelTreePanel::Co_Process(std::function<void(bool, Panel*)> Complete)
{
    IsProcess = true;
    int slots = static_cast<int>(m_ListJewel.size());
    // The search starts at a random slot and wraps round: from 2 of 4 it tries 2, 3, 0, 1 and
    // fills the first hidden one. With no slots the range stays valid and the loop does not run.
    int start = engine::Random::Range(0, slots > 0 ? slots : 1);
    for (int k = 0; k < slots; ++k) {
        engine::SpriteRenderer* slot = m_ListJewel[static_cast<std::size_t>((start + k) % slots)];
        if (slot->GetObject().ActiveSelf())
            continue;
        slot->GetObject().SetActive(true);
        engine::Transform& t = slot->GetTransform();
        t.SetLocalScale({0, 0, 1});
        engine::Tweens::Scale(t, engine::Vec3{JewelScale, JewelScale, 1}, 0.3f).SetEase(engine::Ease::Linear);
        if (EffectManager* fx = PanelFx::Effects())
            fx->JewelTreeEffect(t.Position());
        break;
    }
    StartTask(Co_Shake(0.03f, 5));
    JewelCnt += 1;
    PanelFx::Sound("cre_candy2");
    // As long as the jewel's growth, so the fourth is at full size before the hand-out hides it.
    co_await engine::WaitSeconds{0.3f};

    if (JewelCnt < 4 || !m_Board) {
        IsProcess = false;
        Complete(false, this);
        co_return;
    }

    // The hand-out: four pieces from the stage, one from each slot.
    JewelCnt = 0;
    // Slot i takes entry i of the stage's lists; past the end of a list it falls back to a normal
    // piece or a random colour.
    const Stage* stage = m_Board->m_stage;
    m_ListItem.clear();
    for (int i = 0; i < slots && i < 4; ++i) {
        engine::SpriteRenderer* slot = m_ListJewel[static_cast<std::size_t>(i)];
        engine::Vec3 at = slot->GetTransform().Position();
        engine::Vec3 scale = slot->GetTransform().LocalScale();
        slot->GetObject().SetActive(false);
        std::size_t si = static_cast<std::size_t>(i);
        ItemType type = stage && si < stage->JewelTreeItem.size() ? stage->JewelTreeItem[si] : ItemType::Normal;
        ColorType color = stage && si < stage->JewelTreeItemColor.size() ? stage->JewelTreeItemColor[si] : ColorType::Rnd;
        Item* piece = m_Board->CreateItem(type, color);
        if (!piece)
            continue;
        piece->GetTransform().SetPosition({at.x, at.y - 0.36f, at.z - 1});
        piece->GetTransform().SetLocalScale(scale);
        if (EffectManager* fx = PanelFx::Effects())
            fx->ItemChangeEffect(piece->GetTransform().Position());
        m_ListItem.push_back(piece);
    }
    PanelFx::Sound("tm");
    co_await engine::WaitSeconds{0.3f};

    // Chosen after the wait, so the cells are at rest at the moment the pieces leave. There are
    // never more cells than pieces, which keeps the shared index i valid in both lists.
    std::vector<Board*> cells = GetNormalItemBoards(static_cast<int>(m_ListItem.size()));
    PanelFx::Sound("blockchange");
    // Each tween callback shares ownership of the counter, so it stays valid even for a callback
    // that outlives this task.
    auto arrived = std::make_shared<int>(0);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        // These two flags also keep the cell out of GetNormalItemBoards, so another tree cannot
        // pick it during the flight.
        cell->IsItemBrusting = true;
        cell->IsDropAnim = true;
        engine::Transform& t = m_ListItem[i]->GetTransform();
        engine::Vec3 to = cell->GetBoardPos();
        engine::Sequence& seq = engine::Tweens::NewSequence();
        // The piece swells for 0.4 seconds and shrinks for 0.4, together matching the 0.8 second
        // flight.
        seq.Insert(0, engine::Tweens::Scale(t, 2.0f, 0.4f).SetEase(engine::Ease::OutCubic));
        seq.Insert(0.4f, engine::Tweens::Scale(t, 1.0f, 0.4f).SetEase(engine::Ease::InCubic));
        seq.Insert(0, engine::Tweens::Move(t, {to.x, to.y, to.z - 1}, 0.8f).SetEase(engine::Ease::Linear));
        seq.SetTarget(&m_ListItem[i]->GetObject());
        seq.OnComplete([arrived] { ++*arrived; });
    }
    const int* count = arrived.get();
    // With no cells chosen, 0 >= 0 holds and the wait ends at once.
    co_await engine::WaitUntil{[count, n = static_cast<int>(cells.size())] { return *count >= n; }};

    for (std::size_t i = 0; i < cells.size(); ++i) {
        Board* cell = cells[i];
        // The flown pieces are only for show: the cell makes its own piece of the same type and
        // colour, and the flown ones are destroyed below, including any that found no cell.
        cell->GenItem(m_ListItem[i]->m_ItemType, m_ListItem[i]->m_Color, false, false);
        if (EffectManager* fx = PanelFx::Effects())
            fx->ItemChangeEffect(cell->GetBoardPos());
        // Released only after the new piece is in, and then marked for a match check because the
        // neighbours may now line up with it.
        cell->IsItemBrusting = false;
        cell->IsDropAnim = false;
        cell->IsMatchingCheck = true;
    }
    PanelFx::Sound("tm");
    for (Item* piece : m_ListItem)
        piece->Destroy();
    m_ListItem.clear();
    // Cleared before Complete, so the callback finds the tree ready for another hit.
    IsProcess = false;
    Complete(false, this);
}
