#pragma once

#include "game/board/Panel.h"

// Where food leaves the field.
class FoodArvPanel : public Panel {
public:
    // Refused: the arrival marker is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
