#include "game/board/items/ChameleonItem.h"

void ChameleonItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void ChameleonItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
