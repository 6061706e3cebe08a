#include "game/board/items/DonutItem.h"

void DonutItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void DonutItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
