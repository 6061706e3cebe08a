/*
 * Takes a wafer cover down a layer at a time through PanelFx::TakeLayer and credits the wafer
 * mission through PanelFx::Credit. Unlike the tree, it passes no follow-up, so the last layer
 * triggers nothing extra here.
 */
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
    PanelFx::TakeLayer(*this, false, Complete, &EffectManager::WaferEffect, "w_crush");
}

void WaferPanel::MissionApply() { PanelFx::Credit(*this, MissionType::Wafer, MissionKind::Wafer); }
