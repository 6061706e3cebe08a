#pragma once

#include "game/board/items/BonusItem.h"

// The bonus-time piece that bursts its four orthogonal neighbours.
class BonusBombItem : public BonusItem {
public:
    void Brust(std::function<void()> Complete) override;
};
