#pragma once

#include "game/board/Item.h"

// The mystery box.
class MysteryItem : public Item {
public:
    // Mystery boxes active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
