#pragma once

#include "game/board/Item.h"

// The chameleon: a piece that changes its colour after every move.
class ChameleonItem : public Item {
public:
    // Chameleons active on the field.
    static inline int m_Count = 0;

    void Brust(std::function<void()> Complete) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
