#include "game/board/panels/ConveyerBeltPanel.h"

#include "game/core/Debug.h"

void ConveyerBeltPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    m_EndBoard = nullptr;
    if (std::optional<ConveyerBeltInfo> info = ConveyerBeltInfo::FromText(addInfo)) {
        m_ConveyerBeltInfo = *info;
    } else {
        // A belt cell without its record joins no belt.
        Util::Debug::LogError("conveyor belt without a readable record: " + addInfo);
        m_ConveyerBeltInfo = ConveyerBeltInfo{};
        m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
    }
}
