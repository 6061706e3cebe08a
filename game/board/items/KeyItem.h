#pragma once

#include "game/board/Item.h"

// The key that opens bottle cages.
class KeyItem : public Item {
public:
    // Keys active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
