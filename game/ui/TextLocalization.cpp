#include "game/ui/TextLocalization.h"

#include "game/core/TableDataManager.h"
#include "game/ui/FontManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UILabel.h"

void TextLocalization::Load(const engine::TemplateFields& fields)
{
    TextIndex = fields.Int("TextIndex", TextIndex);
}

void TextLocalization::OnActivate()
{
    if (!m_subscription)
        m_subscription = ChangeCall.Add([this] { Change(); }, this);
    if (!Text)
        Text = GetObject().GetComponent<engine::UILabel>();
    if (Text)
        Text->SetText(TableDataManager::Instance().GetLocalizeText(TextIndex));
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
    if (!Text)
        Text = GetObject().GetComponent<engine::UILabel>();
    if (Text)
        Text->SetText(TableDataManager::Instance().GetLocalizeText(TextIndex));
    if (FontManager* font = GetObject().GetComponent<FontManager>())
        font->FontSetting();
}
