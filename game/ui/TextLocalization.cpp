/*
 * Writes the text of TextIndex to a label, or else to a text mesh, on activation and on each
 * ChangeCall. The subscription lasts from activation to deactivation, so an inactive label catches
 * up when it is next shown.
 */
#include "game/ui/TextLocalization.h"

#include "game/core/TableDataManager.h"
#include "game/ui/FontManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UILabel.h"

void TextLocalization::Load(const engine::TemplateFields& fields)
{
    TextIndex = fields.Int("TextIndex", TextIndex);
}

void TextLocalization::OnActivate()
{
    // Zero means not subscribed; the test keeps a second activation from adding a second handler.
    if (!m_subscription)
        m_subscription = ChangeCall.Add([this] { Change(); }, this);
    ShowText();
}

void TextLocalization::OnDeactivate()
{
    ChangeCall.Remove(m_subscription);
    m_subscription = 0;
}

void TextLocalization::OnRelease()
{
    OnDeactivate();
}

void TextLocalization::Change()
{
    ShowText();
    if (FontManager* font = GetObject().GetComponent<FontManager>())
        font->FontSetting();
}

void TextLocalization::ShowText()
{
    if (!Text)
        Text = GetObject().GetComponent<engine::UILabel>();
    const std::string text = TableDataManager::Instance().GetLocalizeText(TextIndex);
    if (Text)
        Text->SetText(text);
    // A caption drawn as a mesh (an arched title) takes the same text.
    else if (engine::TextMesh* mesh = GetObject().GetComponent<engine::TextMesh>())
        mesh->SetText(text);
}
