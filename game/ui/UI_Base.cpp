/*
 * Reads a screen root's state by name, keeping the present value when the name is absent or
 * unknown, and ends the root on release.
 */
#include "game/ui/UI_Base.h"

#include "game/core/Debug.h"

#include "engine/io/EnumNames.h"
#include "engine/io/TemplateFields.h"

void UI_Base::Load(const engine::TemplateFields& fields)
{
    if (!fields.Has("m_GameState"))
        return;
    if (auto state = engine::EnumFromName<GAMESTATE>(fields.String("m_GameState")))
        m_GameState = *state;
    else
        Util::Debug::LogError("screen root: unknown m_GameState '" + fields.String("m_GameState") + "'");
}

void UI_Base::OnRelease()
{
    EndUI();
}
