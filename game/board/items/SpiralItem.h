#pragma once

#include "game/board/Item.h"

// The spiral obstacle: goes by side hits and abilities, credits its order.
class SpiralItem : public Item {
public:
    // Spirals active on the field.
    static inline int m_Count = 0;

    void Brust(std::function<void()> Complete) override;
    void MissionApply() override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
