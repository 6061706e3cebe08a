#include "game/board/panels/RingPanel.h"

#include "game/match/MatchManager.h"

void RingPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetColorSprite(def);
}

void RingPanel::SetColorSprite(int def)
{
    m_Color = static_cast<ColorType>(def);
    if (m_Color == ColorType::Rnd) {
        MatchManager* mm = MatchManager::Instance();
        m_Color = mm ? mm->GetRandomColor() : ColorType::None;
    }
    SetSprite(static_cast<int>(m_Color));
}
