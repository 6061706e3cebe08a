#pragma once

#include "game/ui/BackBaseWindow.h"

#include <string>
#include <vector>

namespace engine {
class Object;
}

// Switches the text language of the whole game at once: one button per language, the
// current one checked.
class LanguageWindow : public BackBaseWindow {
public:
    // Check marks in the text table's column order, one per language.
    std::vector<engine::Object*> m_languageList;
    int m_nowLanguageindex = 0;

    // Checks the current language.
    void OnInit() override;
    // Sets the language of that code, stores it, and makes every label follow.
    void SelectLanguage(const std::string& code);
    // Makes every localised label take the current language's text and face.
    static void Change();

    bool OnButton(const std::string& method) override;
    void Load(const engine::TemplateFields& fields) override;
};
