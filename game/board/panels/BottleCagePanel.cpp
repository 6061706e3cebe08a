#include "game/board/panels/BottleCagePanel.h"

void BottleCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void BottleCagePanel::BottleBrust(Item*) {}
