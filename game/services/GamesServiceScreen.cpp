/*
 * Binds the labels and close button of its template, then fills the labels and switches the object
 * on for each list. Load has to run before ShowList, or no label receives the text. Close only
 * hides the object, so it can be shown again.
 */
#include "game/services/GamesServiceScreen.h"

#include "game/core/TableDataManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

void GamesServiceScreen::Load(const engine::TemplateFields& fields)
{
    m_title = fields.ComponentAt<engine::UILabel>("title");
    m_list = fields.ComponentAt<engine::UILabel>("list");
    if (auto* button = fields.ComponentAt<engine::UIButton>("close"))
        button->AddOnClick([this](engine::Object&) { Close(); });
}

void GamesServiceScreen::ShowList(const std::string& title, const std::vector<std::pair<std::string, std::string>>& rows)
{
    m_text.clear();
    // Rows A/1 and B/2 become two lines, with a break between them and none at the end.
    for (const auto& [name, value] : rows)
        m_text += (m_text.empty() ? "" : "\n") + name + "   " + value;
    if (rows.empty())
        m_text = TableDataManager::Instance().GetLocalizeText(1309);
    if (m_title)
        m_title->SetText(title);
    if (m_list)
        m_list->SetText(m_text);
    GetObject().SetActive(true);
}

void GamesServiceScreen::Close() { GetObject().SetActive(false); }
