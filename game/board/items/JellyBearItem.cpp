#include "game/board/items/JellyBearItem.h"

void JellyBearItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void JellyBearItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
