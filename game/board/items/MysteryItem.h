#pragma once

#include "game/board/Item.h"

// The mystery piece: the board turns it into a drawn outcome after its burst.
class MysteryItem : public Item {
public:
    // Mystery pieces active on the field.
    static inline int m_Count = 0;

    void Brust(std::function<void()> Complete) override;
    bool CheckCombine(ItemType combinetype) override;
    void CombineBrust(ItemType combinetype, std::function<void()> Complete) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
