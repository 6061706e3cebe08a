#pragma once

#include "game/board/Item.h"

// The spiral obstacle.
class SpiralItem : public Item {
public:
    // Spirals active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
