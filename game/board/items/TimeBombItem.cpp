#include "game/board/items/TimeBombItem.h"

#include "game/board/Board.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"

void TimeBombItem::Init(Board* board, ItemType type, ColorType color)
{
    Item::Init(board, type, color);
    m_Value = board && board->m_stage ? board->m_stage->TimeBomb_FirstCount : 15;
}

void TimeBombItem::Copy(Item* item)
{
    if (auto* other = dynamic_cast<TimeBombItem*>(item))
        m_Value = other->m_Value;
}

void TimeBombItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
    MatchManager::SwitchingApply.Add([this] { SwitchingApply(); }, this);
}

void TimeBombItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
    MatchManager::SwitchingApply.RemoveOwner(this);
}
