/*
 * Fills a mark's palette entry, base fields first, then its kind.
 */
#include "game/editor/EtcComp.h"

#include "game/editor/EditorFields.h"

void EtcComp::Load(const engine::TemplateFields& fields)
{
    Comp::Load(fields);
    m_EtcType = EditorFields::Enum(fields, "etcType", m_EtcType);
}
