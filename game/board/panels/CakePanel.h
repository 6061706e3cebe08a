#pragma once

#include "game/board/Panel.h"

// One quarter of a 2 x 2 cake.
class CakePanel : public Panel {
public:
    // Cake blasts running; while above zero cake parts ignore hits from neighbouring bursts.
    static inline int CakePanelAbility = 0;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
