/*
 * Breaks a coloured block in a single accepted hit. Init settles the colour, and Brust later
 * compares it with the piece in the cell the hit came from.
 */
#include "game/board/panels/CrackerPanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/PanelFx.h"
#include "game/match/MatchManager.h"

void CrackerPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void CrackerPanel::SetColorSprite(int def)
{
    m_Color = static_cast<ColorType>(def);
    if (m_Color == ColorType::Rnd) {
        MatchManager* mm = MatchManager::Instance();
        m_Color = mm ? mm->GetRandomColor() : ColorType::None;
    }
    SetSprite(static_cast<int>(m_Color));
}

void CrackerPanel::Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete)
{
    // A null arroundRoot counts as a direct hit and skips the colour test; a root cell without a
    // piece fails it.
    bool caged = m_Board && m_Board->GetPanel(PanelType::Bottle_Cage);
    bool colourMatch = !arroundRoot || (arroundRoot->m_item && arroundRoot->m_item->m_Color == m_Color);
    if (caged || !colourMatch || Defence <= 0) {
        Complete(false, this);
        return;
    }
    // Every layer goes at once.
    Defence = 0;
    if (EffectManager* fx = PanelFx::Effects())
        fx->CrackerEffect(PanelFx::CellPos(*this), static_cast<int>(m_Color) - 1);
    PanelFx::Sound("cracker_destroy");
    Complete(true, this);
}

void CrackerPanel::MissionApply() { PanelFx::Credit(*this, MissionType::OrderN, MissionKind::Cracker); }
