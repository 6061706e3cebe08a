#include "game/board/items/SpiralItem.h"

void SpiralItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void SpiralItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
