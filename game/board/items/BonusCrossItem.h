#pragma once

#include "game/board/items/BonusItem.h"

// The bonus-time piece that bursts its four diagonal neighbours.
class BonusCrossItem : public BonusItem {
public:
    void Brust(std::function<void()> Complete) override;
};
