#pragma once

#include "game/board/Item.h"

// The time bomb: counts the swaps down; at 0 the stage is lost.
class TimeBombItem : public Item {
public:
    // Time bombs active on the field.
    static inline int m_Count = 0;
    // Swaps left.
    int m_Value = 0;

    void Init(Board* board, ItemType type, ColorType color) override;
    void Copy(Item* item) override;
    // One accepted swap.
    void SwitchingApply() { --m_Value; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
