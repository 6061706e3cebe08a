/*
 * Shows the picture numbered def and answers every hit with false at once.
 */
#include "game/board/panels/FixedPanel.h"

void FixedPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void FixedPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
