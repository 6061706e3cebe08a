#include "game/board/panels/StelePanel.h"

#include "game/board/Board.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void StelePanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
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
