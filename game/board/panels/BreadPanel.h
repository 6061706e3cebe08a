#pragma once

#include "game/board/Panel.h"

// A layered bread block.
class BreadPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off; refused while a bottle cage shares the cell.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One bread layer toward its goal.
    void MissionApply() override;
};
