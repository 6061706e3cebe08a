#pragma once

#include "game/board/Panel.h"

// The floor of a playable cell.
class DefaultPanel : public Panel {
public:
    // Refused: the floor is never hit.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // The checkerboard: entry (x - y) & 1 of the cell, whatever def is.
    void SetSprite(int def) override;
};
