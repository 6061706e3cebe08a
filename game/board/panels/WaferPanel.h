#pragma once

#include "game/board/Panel.h"

// A layered wafer floor cover.
class WaferPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One wafer layer toward its goal.
    void MissionApply() override;
};
