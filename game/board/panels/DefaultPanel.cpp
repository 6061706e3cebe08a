/*
 * Draws the floor in two alternating pictures chosen by cell position, and refuses hits.
 */
#include "game/board/panels/DefaultPanel.h"

#include "game/board/Board.h"

#include "engine/render/SpriteRenderer.h"

void DefaultPanel::Init(Board* board, PanelType type, int def, int val, const std::string& addInfo)
{
    Panel::Init(board, type, def, val, addInfo);
    SetSprite(def);
}

void DefaultPanel::SetSprite(int)
{
    if (!m_Board || !m_SpriteRender)
        return;
    // The low bit survives a negative difference: X 2, Y 5 gives -3 and entry 1; X 3, Y 3 gives
    // entry 0.
    std::size_t index = static_cast<std::size_t>((m_Board->X - m_Board->Y) & 1);
    if (index < List_Sprite.size())
        m_SpriteRender->SetSprite(Atlas, List_Sprite[index]);
}

void DefaultPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }
