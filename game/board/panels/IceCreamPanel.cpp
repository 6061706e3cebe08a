/*
 * Counts active blocks across the field and takes layers off through PanelFx::TakeLayer.
 */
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
    // The flag is raised in the reaction callback, which TakeLayer runs only for an accepted hit,
    // so a caged or spent block leaves it unchanged.
    PanelFx::TakeLayer(*this, m_Board && m_Board->GetPanel(PanelType::Bottle_Cage), Complete, &EffectManager::IceCreamEffect, "icecream_removed", [] { m_IceCreamBrust = true; });
}

void IceCreamPanel::MissionApply() { PanelFx::Credit(*this, MissionType::IceCream, MissionKind::IceCream); }
