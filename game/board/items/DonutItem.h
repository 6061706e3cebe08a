#pragma once

#include "game/board/Item.h"

// The donut obstacle.
class DonutItem : public Item {
public:
    // Donuts active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
