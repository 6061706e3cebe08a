#include "game/services/ConsentForm.h"

#include "game/core/TableDataManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace {

// The text table writes line breaks as the two characters \ and n.
std::string WithLineBreaks(std::string text)
{
    for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

} // namespace

void ConsentForm::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("title");
    m_body = fields.ComponentAt<engine::UILabel>("body");
    m_agreeLabel = fields.ComponentAt<engine::UILabel>("agreeLabel");
    m_declineLabel = fields.ComponentAt<engine::UILabel>("declineLabel");
    for (auto [key, personalised] : {std::pair{"agree", true}, std::pair{"decline", false}}) {
        if (auto* button = fields.ComponentAt<engine::UIButton>(key))
            button->AddOnClick([this, choice = personalised](engine::Object&) { Answer(choice); });
    }
}

void ConsentForm::Ask(std::function<void(bool personalised)> answered)
{
    m_answered = std::move(answered);
    const TableDataManager& texts = TableDataManager::Instance();
    if (m_title)
        m_title->SetText(texts.GetLocalizeText(1305));
    if (m_body)
        m_body->SetText(WithLineBreaks(texts.GetLocalizeText(1306)));
    if (m_agreeLabel)
        m_agreeLabel->SetText(texts.GetLocalizeText(1307));
    if (m_declineLabel)
        m_declineLabel->SetText(texts.GetLocalizeText(1308));
    GetObject().SetActive(true);
}

void ConsentForm::Answer(bool personalised)
{
    GetObject().SetActive(false);
    if (auto answered = std::move(m_answered)) {
        m_answered = nullptr;
        answered(personalised);
    }
}
