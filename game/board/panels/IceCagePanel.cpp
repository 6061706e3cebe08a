/*
 * Shows one picture per remaining layer and leaves the hit itself to PanelFx::TakeLayer.
 */
#include "game/board/panels/IceCagePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"

void IceCagePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    // The picture follows Defence, not def, matching what TakeLayer sets after each hit.
    SetSprite(Defence);
}

void IceCagePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    PanelFx::TakeLayer(*this, false, Complete, &EffectManager::IceCageEffect, "ice_crush");
}

void IceCagePanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::IceCage); }
