#include "game/board/panels/WaferPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"

void WaferPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void WaferPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    if (Defence <= 0) {
        Complete(false, this);
        return;
    }
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->WaferEffect(PanelFx::CellPos(*this), Defence);
    PanelFx::Sound("w_crush");
    Complete(true, this);
}

void WaferPanel::MissionApply() { PanelFx::Credit(*this, MissionType::Wafer, MissionKind::Wafer); }
