/*
 * Reads a text id at load and puts its text on the label again at each activation.
 */
#include "game/ui/TextIdLabel.h"

#include "game/ui/WindowFields.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void TextIdLabel::Load(const engine::TemplateFields& fields)
{
    m_TextId = fields.Int("id", m_TextId);
}

void TextIdLabel::OnActivate()
{
    WindowFields::SetText(GetObject().GetComponent<engine::UILabel>(), m_TextId);
}
