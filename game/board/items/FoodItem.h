#pragma once

#include "game/board/Item.h"

// Food carried to its arrival cell.
class FoodItem : public Item {
public:
    // Food pieces active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
