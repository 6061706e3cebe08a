#pragma once

#include "game/board/Item.h"
#include "game/core/MissionEnums.h"

// A food piece, collected when it rests on an arrival cell.
class FoodItem : public Item {
public:
    // Food pieces active on the field.
    static inline int m_Count = 0;

    void Brust(std::function<void()> Complete) override;
    void MissionApply() override;
    void Take(std::function<void()> Complete) override;
    // The food kind its mission counts.
    static MissionKind KindOf(ItemType type);

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
