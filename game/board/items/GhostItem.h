#pragma once

#include "game/board/Item.h"

// The ghost piece, which combines with anything.
class GhostItem : public Item {
public:
    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
};
