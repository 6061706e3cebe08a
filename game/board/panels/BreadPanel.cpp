#include "game/board/panels/BreadPanel.h"

void BreadPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}
