#pragma once

#include "game/board/Item.h"

#include "engine/task/Task.h"

namespace engine {
class Object;
}

// The colourless piece that clears a colour, or converts it with a special partner.
class RainbowItem : public Item {
public:
    // The aura around the rainbow, or none.
    engine::Object* m_AuraEffect = nullptr;

    void Init(Board* board, ItemType type, ColorType color) override;
    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;
    void MissionApply() override;

protected:
    void OnCreate() override;

private:
    engine::Task Co_Brust(std::function<void()> Complete);
};
