#include "game/board/items/FoodItem.h"

void FoodItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void FoodItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
