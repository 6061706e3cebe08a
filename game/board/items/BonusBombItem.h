#pragma once

#include "game/board/Item.h"

// The bonus-time piece that bursts its four orthogonal neighbours.
class BonusBombItem : public Item {
public:
    // Spin once when created.
    bool m_SpriteRotate = true;

    int GetDestoryScore(bool combo) override;
    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(std::function<void()> Complete) override;
    void Load(const engine::TemplateFields& fields) override;
};
