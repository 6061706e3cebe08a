#pragma once

#include "game/board/Item.h"

namespace engine {
class ParticleSystem;
}

// The piece that blasts the cells around it.
class BombItem : public Item {
public:
    // Light effect in the piece colour, or none.
    engine::ParticleSystem* Light = nullptr;

    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
    void MissionApply() override;
    void SetColor(ColorType color) override;

protected:
    void OnCreate() override;
};
