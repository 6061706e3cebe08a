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
    // The cage's effect tells the last layer from the others, not how many are left.
    PanelFx::TakeLayer(*this, false, Complete, nullptr, "cage_destroy", [this] {
        if (EffectManager* fx = PanelFx::Effects())
            fx->LollyCageEffect(PanelFx::CellPos(*this), Defence > 0 ? 2 : 1);
    });
}

void LollyCagePanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::LollyCage); }
