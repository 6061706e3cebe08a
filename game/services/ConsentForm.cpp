/*
 * Shows a two-button consent form and passes the choice to the callback given to Ask. The stored
 * callback doubles as the "still asking" state, so Answer must empty it.
 */
#include "game/services/ConsentForm.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

void ConsentForm::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("title");
    m_body = fields.ComponentAt<engine::UILabel>("body");
    m_agreeLabel = fields.ComponentAt<engine::UILabel>("agreeLabel");
    m_declineLabel = fields.ComponentAt<engine::UILabel>("declineLabel");
    // Each button's handler keeps its own copy of the choice, because the loop variable is gone by
    // the time of a click.
    for (auto [key, personalised] : {std::pair{"agree", true}, std::pair{"decline", false}}) {
        if (auto* button = fields.ComponentAt<engine::UIButton>(key))
            button->AddOnClick([this, choice = personalised](engine::Object&) { Answer(choice); });
    }
}

void ConsentForm::Ask(std::function<void(bool personalised)> answered)
{
    m_answered = std::move(answered);
    GetObject().SetActive(true);
}

void ConsentForm::Answer(bool personalised)
{
    GetObject().SetActive(false);
    if (auto answered = std::move(m_answered)) {
        // A moved-from std::function has no guaranteed state, so it is cleared explicitly; this
        // happens before the call so that the callback may Ask again.
        m_answered = nullptr;
        answered(personalised);
    }
}
