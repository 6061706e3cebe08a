/*
 * Fills a piece's palette entry from template fields: the base part first, then kind and colour.
 */
#include "game/editor/ItemComp.h"

#include "game/editor/EditorFields.h"

void ItemComp::Load(const engine::TemplateFields& fields)
{
    Comp::Load(fields);
    m_ItemType = EditorFields::Enum(fields, "itemType", m_ItemType);
    m_ColorType = EditorFields::Enum(fields, "colorType", m_ColorType);
}
