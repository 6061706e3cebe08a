#pragma once

#include "game/board/Panel.h"

// A layered lolly cage over a piece.
class LollyCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
