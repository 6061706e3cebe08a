#pragma once

#include "game/board/Panel.h"

// Where food leaves the field.
class FoodArvPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
