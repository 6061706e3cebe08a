#include "game/board/panels/LollyCagePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"

void LollyCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void LollyCagePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    if (Defence <= 0) {
        Complete(false, this);
        return;
    }
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->LollyCageEffect(PanelFx::CellPos(*this), Defence > 0 ? 2 : 1);
    PanelFx::Sound("cage_destroy");
    Complete(true, this);
}

void LollyCagePanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::LollyCage); }
