#pragma once

#include "game/board/Panel.h"
#include "game/core/ConveyerBeltInfo.h"

// One cell of a conveyor belt.
class ConveyerBeltPanel : public Panel {
public:
    // The cell's place on its belt, read from the stage's record.
    ConveyerBeltInfo m_ConveyerBeltInfo;
    // On a Start cell: the End cell of the same belt, linked once the board is built.
    Board* m_EndBoard = nullptr;

    void Init(Board* board, PanelType type, int def, int val, const std::string& addInfo) override;
};
