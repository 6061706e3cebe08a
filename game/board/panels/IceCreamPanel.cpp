#include "game/board/panels/IceCreamPanel.h"

void IceCreamPanel::OnActivate()
{
    Panel::OnActivate();
    ++m_Count;
}

void IceCreamPanel::OnDeactivate()
{
    Panel::OnDeactivate();
    --m_Count;
}

void IceCreamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}
