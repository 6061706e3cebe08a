/*
 * Lets each ring swallow one neighbouring piece and leave a line piece of the ring's colour.
 * CheckRings walks the registered rings and asks FindSource for a cell to take from. Brust then
 * starts Co_ItemCombine and reports at once, while the coroutine goes on over later frames. The
 * cell's IsItemBrusting and IsDropAnim flags mark a capture in progress, and FindSource respects
 * them on both cells.
 */
#include "game/board/panels/RingPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/PanelFx.h"
#include "game/match/MatchManager.h"

#include "engine/core/Random.h"

#include <algorithm>

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void RingPanel::SetColorSprite(int def)
{
    m_Color = static_cast<ColorType>(def);
    // Rnd is settled once here, because FindSource compares m_Color with the colour of real
    // pieces. Without a MatchManager the ring ends up with None.
    if (m_Color == ColorType::Rnd) {
        MatchManager* mm = MatchManager::Instance();
        m_Color = mm ? mm->GetRandomColor() : ColorType::None;
    }
    SetSprite(static_cast<int>(m_Color));
}

void RingPanel::Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete)
{
    if (arroundRoot && m_Board)
        StartTask(Co_ItemCombine(arroundRoot));
    // Does not wait for the coroutine, and also runs when there was nothing to start.
    Complete(true, this);
}

engine::Task RingPanel::Co_ItemCombine(Board* arroundRoot)
{
    Board* cell = m_Board;
    cell->IsItemBrusting = true;
    cell->ItemDrop(arroundRoot, false);
    // The piece has to finish falling before GenItem puts the line piece in the cell.
    co_await engine::WaitWhile{[cell] { return cell->IsDropAnim; }};

    if (EffectManager* fx = PanelFx::Effects())
        fx->ItemChangeEffect(cell->GetBoardPos());
    PanelFx::Sound("tm");
    ItemType line = engine::Random::Chance() ? ItemType::Line_Y : ItemType::Line_X;
    cell->GenItem(line, m_Color, false, false);
    if (MatchManager* mm = MatchManager::Instance())
        mm->ScoreTextShow(DestoryScore, cell, m_Color);

    cell->IsMatchingCheck = true;
    cell->IsItemBrusting = false;
    // Comes last because the steps above still read the ring's own m_Color.
    cell->PanelDestroy(this);
}

Board* RingPanel::FindSource() const
{
    // The ring's cell holds no piece of its own; one there would be lost to the capture.
    if (!m_Board || m_Board->m_item || m_Board->IsItemBrusting || m_Board->IsDropAnim)
        return nullptr;
    // The first match in drop order wins, so when two neighbours qualify the earlier one is taken.
    for (Board* src : m_Board->Drops())
        if (src && src->m_item && src->m_item->m_ItemType == ItemType::Normal && src->IsNowItemMatch()
            && !src->IsItemBrusting && !src->IsDropAnim && src->m_item->m_Color == m_Color)
            return src;
    return nullptr;
}

void RingPanel::CheckRings()
{
    // A copy, because the callback below erases from Board::ListRingPanel while the walk is still
    // going.
    std::vector<RingPanel*> rings = Board::ListRingPanel;
    for (auto it = rings.rbegin(); it != rings.rend(); ++it) {
        RingPanel* ring = *it;
        Board* src = ring ? ring->FindSource() : nullptr;
        if (!src)
            continue;
        Board* cell = ring->m_Board;
        std::vector<Board*> drops = cell->Drops();
        // src came from this cell's own Drops(), so the search finds it; the third entry gives
        // index 2.
        cell->SeleteDropIndex = static_cast<int>(std::find(drops.begin(), drops.end(), src) - drops.begin());
        ring->Brust(src, [cell, ring](bool, Panel*) {
            // Runs inside Brust, so the ring has left the list before the next one is looked at.
            cell->IsRingBoard = false;
            std::erase(Board::ListRingPanel, ring);
        });
    }
}
