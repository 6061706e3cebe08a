#include "game/board/panels/IceCreamCreatorPanel.h"

void IceCreamCreatorPanel::OnActivate()
{
    Panel::OnActivate();
    ++m_Count;
}

void IceCreamCreatorPanel::OnDeactivate()
{
    Panel::OnDeactivate();
    --m_Count;
}
