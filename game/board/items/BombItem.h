#pragma once

#include "game/board/items/SpecialItem.h"

// The piece that blasts the cells around it.
class BombItem : public SpecialItem {
public:
    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;
};
