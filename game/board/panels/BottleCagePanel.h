#pragma once

#include "game/board/Panel.h"

// A bottle cage opened by keys.
class BottleCagePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
