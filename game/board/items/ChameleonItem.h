#pragma once

#include "game/board/Item.h"

// The chameleon.
class ChameleonItem : public Item {
public:
    // Chameleons active on the field.
    static inline int m_Count = 0;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
