#pragma once

#include "game/board/Panel.h"

// A solid block nothing passes.
class FixedPanel : public Panel {
public:
    // Refused: the block never breaks.
    void Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete) override;
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
