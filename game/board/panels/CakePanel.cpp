#include "game/board/panels/CakePanel.h"

void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}
