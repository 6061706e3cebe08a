/*
 * Clicks through the language window's buttons and checks that one click reaches the current table
 * language, the stored preference, the check marks, the Arabic flag and the visible labels
 * together. The window stays open through the loop, so each pass also shows that the former
 * language's mark has gone out. A second window is then opened to see that it starts in the chosen
 * language.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/ui/LanguageWindow.h"
#include "game/ui/LabelTextSetter.h"

#include "engine/core/Object.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<no label>"; }

// Which languages' marks are shown, by code.
std::string Checked(const LanguageWindow& window)
{
    std::string out;
    // Marks and LanguageCodes share one index, so the list must not be longer than the code table;
    // the test checks its size first.
    for (std::size_t i = 0; i < window.m_languageList.size(); ++i) {
        const engine::Object* mark = window.m_languageList[i];
        if (mark && mark->ActiveSelf())
            out += std::string(TableDataManager::LanguageCodes[i]) + " ";
    }
    return out;
}

} // namespace

TEST(LanguageWindow, EachButtonSetsStoresAndShowsItsLanguageInTheOpenWindowAndTheOneOpenedLater)
{
    WindowTestScene s;
    s.SetLanguage(Language::EN);
    auto* w = s.windows->Open<LanguageWindow>(WindowIds::language_window);
    ASSERT_NE(w, nullptr);
    s.harness.Step(2);
    ASSERT_EQ(w->m_languageList.size(), 21u);
    for (const engine::Object* mark : w->m_languageList)
        ASSERT_NE(mark, nullptr);
    EXPECT_EQ(Checked(*w), "en ");
    EXPECT_EQ(Text(s.Label(WindowIds::language_window, "Ribbon/Title")), "Language");

    const TableDataManager& tables = TableDataManager::Instance();
    for (std::size_t i = 0; i < TableDataManager::LanguageCodes.size(); ++i) {
        const std::string code(TableDataManager::LanguageCodes[i]);
        SCOPED_TRACE(code);
        ASSERT_TRUE(s.Click(WindowIds::language_window, "List/" + code));
        EXPECT_EQ(static_cast<std::size_t>(tables.CurrentLanguage()), i);
        // Button position, enum value and stored integer are the same number, so reordering the
        // codes would change what a stored value means.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::CurrenLanguage, -1), static_cast<int>(i));
        EXPECT_EQ(Checked(*w), code + " ");
        EXPECT_EQ(LabelTextSetter::isArabic, code == "ar");
        EXPECT_EQ(Text(s.Label(WindowIds::language_window, "Ribbon/Title")), LabelTextSetter::Convert(
            tables.GetLocalizeText(184), 284, 40));
        // Row names follow the code order from text 1700, so index 3 reads text 1703.
        EXPECT_EQ(Text(s.Label(WindowIds::language_window, "List/" + code + "/Label")), tables.GetLocalizeText(
            1700 + static_cast<int>(i)));
    }

    // Choosing the language already shown keeps it; a window opened afterwards shows it too.
    ASSERT_TRUE(s.Click(WindowIds::language_window, "List/ru"));
    ASSERT_TRUE(s.Click(WindowIds::language_window, "List/ru"));
    EXPECT_EQ(tables.CurrentLanguage(), Language::RU);
    s.windows->Open(WindowIds::notice_window);
    s.harness.Step(2);
    EXPECT_EQ(Text(s.Label(WindowIds::notice_window, "Ok/Label")), tables.GetLocalizeText(11));
    // Rules out a match above that came from text still in English.
    EXPECT_NE(tables.GetLocalizeText(11), "OK");
    // The table manager is shared, so English is put back.
    s.SetLanguage(Language::EN);
    LanguageWindow::Change();
}
