#pragma once

#include "game/board/Panel.h"

// A solid block nothing passes.
class FixedPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
