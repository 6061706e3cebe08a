#pragma once

#include "game/board/Item.h"

#include "engine/task/Task.h"

namespace engine {
class ParticleSystem;
}

// The piece that clears its four diagonals.
class LineCItem : public Item {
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

private:
    engine::Task Co_Brust(std::function<void()> Complete);
};
