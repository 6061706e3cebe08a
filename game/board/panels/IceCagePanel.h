#pragma once

#include "game/board/Panel.h"

// A layered ice block over a piece.
class IceCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One ice layer toward its goal.
    void MissionApply() override;
};
