#pragma once

#include "game/board/Panel.h"

// Jam spread over a cell.
class JamPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
