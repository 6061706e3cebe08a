#pragma once

#include "game/board/Panel.h"

// A sand cover over a buried tablet.
class SteleHidePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
