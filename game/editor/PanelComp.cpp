/*
 * Fills a panel's palette entry from template fields and labels it with its kind's name.
 */
#include "game/editor/PanelComp.h"

#include "game/editor/EditorFields.h"
#include "game/editor/EditorTexts.h"

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

void PanelComp::Init()
{
    Comp::Init();
    // Shows m_PanelType as it stands when Init runs; a kind loaded afterwards does not reach the
    // label.
    if (engine::Object* text = GetObject().FindChild("Text"))
        if (auto* label = text->GetComponent<engine::UILabel>())
            label->SetText(EditorTexts::Name(m_PanelType));
}

void PanelComp::Load(const engine::TemplateFields& fields)
{
    Comp::Load(fields);
    m_PanelType = EditorFields::Enum(fields, "panelType", m_PanelType);
    m_PanelSort = EditorFields::Enum(fields, "panelSort", m_PanelSort);
    Defence = fields.Int("defence", Defence);
    Value = fields.Int("value", Value);
}
