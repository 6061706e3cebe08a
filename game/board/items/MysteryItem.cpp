#include "game/board/items/MysteryItem.h"

void MysteryItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void MysteryItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
