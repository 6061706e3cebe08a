/*
 * Shows the picture numbered def; a hit changes nothing and reports false at once.
 */
#include "game/board/panels/FoodArvPanel.h"

void FoodArvPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void FoodArvPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
