#include "game/board/panels/BreadPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"

void BreadPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void BreadPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    if (Defence <= 0 || (m_Board && m_Board->GetPanel(PanelType::Bottle_Cage))) {
        Complete(false, this);
        return;
    }
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->BreadEffect(PanelFx::CellPos(*this), Defence);
    PanelFx::Sound("bread_destroy");
    Complete(true, this);
}

void BreadPanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::Bread); }
