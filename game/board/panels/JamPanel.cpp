/*
 * Shows jam on a cell, and credits the goal when it spreads rather than when it is hit.
 */
#include "game/board/panels/JamPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/panels/PanelFx.h"

void JamPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void JamPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }

void JamPanel::Create()
{
    if (EffectManager* fx = PanelFx::Effects())
        fx->JamEffect(PanelFx::CellPos(*this));
    PanelFx::Sound("icecream_grows");
    // Credited here and not in Init, so setting the panel up adds nothing to the goal.
    MissionApply();
}

void JamPanel::MissionApply() { PanelFx::Credit(*this, MissionType::Jam, MissionKind::Jam); }
