/*
 * Strips the cover through PanelFx::TakeLayer and, once Defence is 0, prompts the tablet in the
 * same cell. The tablet itself decides whether it can be revealed, since its other cells may still
 * be covered.
 */
#include "game/board/panels/SteleHidePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"
#include "game/board/panels/StelePanel.h"

void SteleHidePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
}

void SteleHidePanel::Brust(Board*, std::function<void(bool, Panel*)> Complete)
{
    PanelFx::TakeLayer(*this, false, Complete, &EffectManager::SteleHideEffect, "w_crush", [this] {
        if (Defence == 0)
            CheckSteleClear();
    });
}

void SteleHidePanel::CheckSteleClear()
{
    if (!m_Board)
        return;
    // The callback is empty because StelePanel::Brust never calls it.
    if (auto* stele = dynamic_cast<StelePanel*>(m_Board->GetPanel(PanelType::Stele)))
        stele->Brust(nullptr, [](bool, Panel*) {});
}
