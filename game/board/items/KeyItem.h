#pragma once

#include "game/board/Item.h"

// A key: each one burst fills one layer of every bottle cage.
class KeyItem : public Item {
public:
    // Keys active on the field.
    static inline int m_Count = 0;

    void Brust(std::function<void()> Complete) override;
    // Sends one key to every bottle cage on the board.
    void BottleBrust();

protected:
    void OnActivate() override;
    void OnDeactivate() override;
};
