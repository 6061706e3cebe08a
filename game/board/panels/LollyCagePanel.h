#pragma once

#include "game/board/Panel.h"

// A layered lolly cage over a piece.
class LollyCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // One lolly-cage layer toward its goal.
    void MissionApply() override;
};
