/*
 * Spreads one cake over four panels that each lose their own layers but add their hits to a single
 * counter on part A. A hit goes from Brust to CakeBrustCount on part A and, once enough are
 * counted, to StartBlast, whose callback clears all four cells through RemoveCake.
 */
#include "game/board/panels/CakePanel.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"
#include "game/core/Debug.h"

#include "engine/core/Object.h"


void CakePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(Defence);
    CakeBrustCnt = 0;
    m_BlastStarted = false;
    CakePanel_A = nullptr;
    Board* anchor = nullptr;
    switch (type) {
    case PanelType::Cake_A: CakePanel_A = this; break;
    // B lies to the right of A, C below it and D diagonally below right, so each looks back the
    // opposite way. Part A's panel must already be on its cell for this to find it.
    case PanelType::Cake_B: anchor = board ? board->Left() : nullptr; break;
    case PanelType::Cake_C: anchor = board ? board->Top() : nullptr; break;
    case PanelType::Cake_D: anchor = board ? board->TopLeft() : nullptr; break;
    default: break;
    }
    if (anchor)
        CakePanel_A = dynamic_cast<CakePanel*>(anchor->GetPanel(PanelType::Cake_A));
    m_CellA = CakePanel_A ? CakePanel_A->m_Board : nullptr;
    if (!CakePanel_A)
        Util::Debug::LogError("CakePanel: part " + engine::EnumToString(type) + " has no part A beside it");
    CakePanelAbility = 0;
}

void CakePanel::Brust(Board* arroundRoot, std::function<void(bool, Panel*)> Complete)
{
    // While a blast holds, only hits that come with a root cell are refused; a plate at -1 refuses
    // both kinds.
    if ((CakePanelAbility > 0 && arroundRoot) || Defence <= 0) {
        Complete(false, this);
        return;
    }
    // A part starting at 3 goes to 2 and then to 1, which becomes -1 below. It thus takes two
    // hits, and four such parts give the eight that start the blast.
    Defence -= 1;
    SetSprite(Defence);
    if (EffectManager* fx = PanelFx::Effects())
        fx->CakeEffect(PanelFx::CellPos(*this), 0);
    PanelFx::Sound("defense_destroy");
    Complete(true, this);
    // The last layer is the plate: it takes no hit and waits for the blast.
    if (Defence == 1)
        Defence = -1;
    if (HasPartA() && CakePanel_A->CakeBrustCount())
        CakePanel_A->StartBlast();
}

bool CakePanel::CakeBrustCount()
{
    CakeBrustCnt += 1;
    // True on the eighth hit and on every later one, so StartBlast has to filter the repeats.
    return CakeBrustCnt > BlastHits - 1;
}

void CakePanel::StartBlast()
{
    // Parts with layers to spare can be hit past the eighth; one cake blasts once.
    if (m_BlastStarted)
        return;
    m_BlastStarted = true;
    Board* cell = m_Board;
    if (!cell)
        return;
    // Captures the cell rather than the panel, which may have left the board by the time the
    // callback runs.
    auto done = [cell] { RemoveCake(cell); };
    if (AbilityManager* abilities = AbilityManager::Instance()) {
        abilities->Ability_CakePanel(cell, done);
        return;
    }
    // Without an ability runner the cake just leaves the board.
    done();
}

bool CakePanel::HasPartA() const
{
    return CakePanel_A && m_CellA && CakePanel_A->GetObject().ActiveSelf() && CakePanel_A->m_Board == m_CellA
        && CakePanel_A->m_PanelType == PanelType::Cake_A;
}

void CakePanel::RemoveCake(Board* a)
{
    if (!a)
        return;
    // All neighbours are looked up before the first part is removed.
    const std::pair<Board*, PanelType> parts[] = {
        {a->Right(), PanelType::Cake_B}, {a->Bottom(), PanelType::Cake_C}, {a->BottomRight(), PanelType::Cake_D},
        {a, PanelType::Cake_A}};
    for (const auto& [cell, type] : parts) {
        if (!cell)
            continue;
        cell->PanelDestroy(type);
        cell->IsCakeBoard = false;
    }
}
