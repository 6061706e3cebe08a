#pragma once

#include "game/board/Panel.h"

// One quarter of a 2 x 2 cake.
class CakePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
