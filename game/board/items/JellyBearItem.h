#pragma once

#include "game/board/Item.h"

// The jelly bear.
class JellyBearItem : public Item {
public:
    // Bears active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
