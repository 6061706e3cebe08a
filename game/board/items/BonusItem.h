#pragma once

#include "game/board/Item.h"

// What the two bonus-time pieces share: the rising score and the spin at creation.
class BonusItem : public Item {
public:
    // Spin once when created.
    bool m_SpriteRotate = true;

    int GetDestoryScore(bool combo) override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Load(const engine::TemplateFields& fields) override;
};
