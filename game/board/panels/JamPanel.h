#pragma once

#include "game/board/Panel.h"

// Jam spread over a cell; it stays for the stage and is never hit.
class JamPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // Refused: jam never takes hits.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // Spreading onto the cell: its effect, sound and credit.
    void Create() override;
    // One jam cell toward its goal.
    void MissionApply() override;
};
