/*
 * A panel type that adds its own Init to Panel.
 */
#pragma once

#include "game/board/Panel.h"

// A warp entrance.
class WarpInPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
