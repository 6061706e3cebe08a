/*
 * Reads the base entry's fields, then its drop direction.
 */
#include "game/editor/DropComp.h"

#include "game/editor/EditorFields.h"

void DropComp::Load(const engine::TemplateFields& fields)
{
    Comp::Load(fields);
    m_DropDir = EditorFields::Enum(fields, "dropDir", m_DropDir);
}
