#include "game/board/panels/IceCreamPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"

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
    SetSprite(Defence);
}

void IceCreamPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    if (Defence <= 0 || (m_Board && m_Board->GetPanel(PanelType::Bottle_Cage))) {
        Complete(false, this);
        return;
    }
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->IceCreamEffect(PanelFx::CellPos(*this), Defence);
    m_IceCreamBrust = true;
    PanelFx::Sound("icecream_removed");
    Complete(true, this);
}

void IceCreamPanel::MissionApply() { PanelFx::Credit(*this, MissionType::IceCream, MissionKind::IceCream); }
