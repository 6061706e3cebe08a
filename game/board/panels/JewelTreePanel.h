#pragma once

#include "game/board/Panel.h"

// The 2 x 2 jewel tree.
class JewelTreePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
