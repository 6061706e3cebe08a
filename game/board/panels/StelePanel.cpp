/*
 * Reveals a tablet spanning several cells and counts it toward its mission. SetSteleBoards has to
 * fill m_ListSteleBoard first, since IsCovered looks only at those cells and an empty list counts
 * as uncovered. A cover that loses its last layer calls Brust, which clears the other cells,
 * credits the mission and gives up the anchor last. When no tablets are left to find, MissionApply
 * also sweeps the remaining covers off the board.
 */
#include "game/board/panels/StelePanel.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/board/panels/PanelFx.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
    // Moves the picture only if it has an object of its own; otherwise the offset would shift the
    // panel itself.
    if (m_SpriteRender && &m_SpriteRender->GetObject() != &GetObject())
        m_SpriteRender->GetTransform().SetLocalPosition(SpriteOffset(def));
}

engine::Vec3 StelePanel::SpriteOffset(int shape)
{
    switch (static_cast<SteleType>(shape)) {
    case SteleType::Stele_2X1: return {0.36f, 0, 0};
    case SteleType::Stele_1X2: return {0, -0.36f, 0};
    case SteleType::Stele_2X2: return {0.36f, -0.36f, 0};
    case SteleType::Stele_3X2: return {0.72f, -0.36f, 0};
    case SteleType::Stele_2X3: return {0.36f, -0.72f, 0};
    default: return {0, 0, 0};
    }
}

void StelePanel::SetSteleBoards(int def)
{
    m_ListSteleBoard.clear();
    Board* a = m_Board;
    if (!a)
        return;
    // Both helpers pass null through, so a chain such as R(R(B(a))) can run off the field without
    // a check at each step.
    auto R = [](Board* b) { return b ? b->Right() : nullptr; };
    auto B = [](Board* b) { return b ? b->Bottom() : nullptr; };
    std::vector<Board*> cells;
    switch (static_cast<SteleType>(def)) {
    case SteleType::Stele_2X1: cells = {a, R(a)}; break;
    case SteleType::Stele_1X2: cells = {a, B(a)}; break;
    case SteleType::Stele_2X2: cells = {a, R(a), B(a), R(B(a))}; break;
    case SteleType::Stele_3X2: cells = {a, R(a), R(R(a)), B(a), R(B(a)), R(R(B(a)))}; break;
    case SteleType::Stele_2X3: cells = {a, B(a), B(B(a)), R(a), R(B(a)), B(R(B(a)))}; break;
    default: cells = {a}; break;
    }
    // A shape running off the field keeps only its cells on it.
    for (Board* b : cells)
        if (b)
            m_ListSteleBoard.push_back(b);
}

bool StelePanel::IsCovered() const
{
    // A cover whose Defence is 0 may still be in the panel list, so the layers are tested and not
    // just the type.
    for (Board* b : m_ListSteleBoard)
        for (Panel* p : b->m_listPanel)
            if (p->m_PanelType == PanelType::Stele_Hide && p->Defence > 0)
                return true;
    return false;
}

void StelePanel::Brust(Board*, std::function<void(bool, Panel*)>)
{
    // Each emptied cover of the tablet may call this, so it does nothing until the last one is
    // gone, nor once the object is inactive.
    if (IsCovered() || !m_Board || !GetObject().ActiveSelf())
        return;
    PanelFx::Sound("slate_find");
    Board* anchor = m_Board;
    // The anchor goes last: it gives the object back, and the credit below still needs it.
    std::vector<Board*> cells = m_ListSteleBoard;
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if (*it != anchor)
            (*it)->PanelDestroy(PanelType::Stele);
    MissionApply();
    if (MatchManager* mm = MatchManager::Instance())
        mm->ScoreTextShow(DestoryScore, anchor, ColorType::None);
    anchor->PanelDestroy(this);
}

void StelePanel::MissionApply()
{
    MissionManager* missions = MissionManager::Instance();
    if (!missions)
        return;
    engine::Object* target = m_SpriteRender ? &m_SpriteRender->GetObject() : &GetObject();
    missions->MissionApply_Stele(target, MissionType::Stele, MissionKind::Stele, Defence);
    // Read after the credit above, so the count already takes this tablet into account.
    if (missions->GetMissionLeftCnt(MissionType::Stele, MissionKind::Stele) > 0)
        return;
    // Every tablet is found: the sand left on the board has nothing more to hide.
    MatchManager* mm = MatchManager::Instance();
    if (!mm)
        return;
    for (Board* b : mm->m_ListBoard) {
        if (!b)
            continue;
        Panel* cover = b->GetPanel(PanelType::Stele_Hide);
        // A cover at 0 is already on its way out with the hit that emptied it.
        if (!cover || cover->Defence <= 0)
            continue;
        if (EffectManager* fx = PanelFx::Effects())
            fx->SteleHideEffect(b->GetBoardPos(), 0);
        PanelFx::Sound("w_crush");
        // Removes the cover whole instead of going through its Brust, so layers don't come off one
        // at a time and no tablet check is started from here.
        b->PanelDestroy(cover);
    }
}
