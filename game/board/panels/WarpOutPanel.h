#pragma once

#include "game/board/Panel.h"

// A warp exit.
class WarpOutPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
