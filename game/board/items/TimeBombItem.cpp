#include "game/board/items/TimeBombItem.h"

void TimeBombItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void TimeBombItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
