/*
 * Shows its remaining layers as a sprite and hands each hit to PanelFx::TakeLayer with the bread's
 * own effect and sound.
 */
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
    // The cell is tested before it is asked for a cage, so a panel without one counts as uncaged.
    PanelFx::TakeLayer(*this, m_Board && m_Board->GetPanel(PanelType::Bottle_Cage), Complete, &EffectManager::BreadEffect, "bread_destroy");
}

void BreadPanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::Bread); }
