/*
 * Lets the player pick the language from a list of buttons and marks the current one with a check.
 * A press is matched against the handler name built from each language code; the chosen code goes
 * to the table data, after which the check marks, the option window and the listeners of
 * ChangeCall are refreshed in turn.
 */
#include "game/ui/LanguageWindow.h"

#include "game/core/TableDataManager.h"
#include "game/ui/TextLocalization.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

#include <string_view>

namespace {

// The button handler of a language code: the two Chinese codes have their own names.
std::string HandlerOf(std::string_view code)
{
    if (code == "zh_tw")
        return "ch_tw_Click";
    if (code == "zh_cn")
        return "ch_cn_Click";
    // Other codes just take the suffix: "en" would give "en_Click".
    return std::string(code) + "_Click";
}

} // namespace

void LanguageWindow::OnInit()
{
    m_nowLanguageindex = static_cast<int>(TableDataManager::Instance().CurrentLanguage());
    for (std::size_t i = 0; i < m_languageList.size(); ++i)
        WindowManager::SetActive(m_languageList[i], static_cast<int>(i) == m_nowLanguageindex);
}

void LanguageWindow::SelectLanguage(const std::string& code)
{
    // The language has to change first, because OnInit reads it back to place the check mark.
    TableDataManager::Instance().LocalTextSetting(code);
    OnInit();
    Change();
}

void LanguageWindow::Change()
{
    if (WindowManager* manager = WindowManager::Instance()) {
        // Running the option window's set-up again refreshes it for the new language.
        if (BaseWindow* option = manager->GetWindow(WindowIds::option_window))
            option->OnInit();
    }
    TextLocalization::ChangeCall.Raise();
}

bool LanguageWindow::OnButton(const std::string& method)
{
    for (std::string_view code : TableDataManager::LanguageCodes) {
        if (method == HandlerOf(code)) {
            SelectLanguage(std::string(code));
            return true;
        }
    }
    return BackBaseWindow::OnButton(method);
}

void LanguageWindow::Load(const engine::TemplateFields& fields)
{
    BackBaseWindow::Load(fields);
    // Each language's button is List/<code>, its check mark List/<code>/Check.
    m_languageList.clear();
    // Pushed in the order of LanguageCodes, because OnInit compares the position in this list with
    // the current language's number.
    for (std::string_view code : TableDataManager::LanguageCodes)
        m_languageList.push_back(fields.Root().Find("List/" + std::string(code) + "/Check"));
}
