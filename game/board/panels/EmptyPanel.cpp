/*
 * Places an optional mask over a hole's cell and refuses hits.
 */
#include "game/board/panels/EmptyPanel.h"

#include "game/core/MatchDefine.h"
#include "game/ui/UIMask.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

void EmptyPanel::OnCreate()
{
    Panel::OnCreate();
    m_Mask = GetObject().GetComponentInChildren<UIMask>(true);
}

void EmptyPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    if (!m_Mask)
        return;
    // The quad's origin is its lower-left corner; it lies half its depth before the cell.
    constexpr float Half = MatchDefine::BoardWidth / 2;
    float own = GetTransform().LocalPosition().z;
    // Subtracting the panel's own z cancels its offset from the cell: with depth 4 and own z -1
    // the mask gets local z 3, which is 2 from the cell.
    m_Mask->GetTransform().SetLocalPosition({-Half, -Half, 0.5f * m_Mask->depth - own});
}

void EmptyPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
