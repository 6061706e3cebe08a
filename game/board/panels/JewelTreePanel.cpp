#include "game/board/panels/JewelTreePanel.h"

void JewelTreePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}
