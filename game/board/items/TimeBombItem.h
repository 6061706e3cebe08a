#pragma once

#include "game/board/Item.h"

// The time bomb.
class TimeBombItem : public Item {
public:
    // Time bombs active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
