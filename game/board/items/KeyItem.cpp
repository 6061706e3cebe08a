#include "game/board/items/KeyItem.h"

void KeyItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void KeyItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
