#pragma once

#include "game/board/Panel.h"

// A sand cover over a buried tablet.
class SteleHidePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
    // One layer off; the last one may reveal the tablet beneath.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    // Reveals the cell's tablet when no cover over it has layers left.
    void CheckSteleClear();
};
