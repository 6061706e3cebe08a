#pragma once

#include "game/board/Panel.h"

// A fruit tree that leaves a piece when cleared.
class S_TreePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
