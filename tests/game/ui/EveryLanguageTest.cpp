#include "tests/game/ui/WindowTestScene.h"

#include "game/core/TableDataManager.h"
#include "game/ui/LanguageWindow.h"
#include "game/ui/TextLocalization.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Unicode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

// Every localised label below an object, shown or not.
void LocalisedLabels(engine::Object& object, std::vector<engine::UILabel*>& out)
{
    if (object.GetComponent<TextLocalization>()) {
        if (engine::UILabel* label = object.GetComponent<engine::UILabel>())
            out.push_back(label);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        LocalisedLabels(*object.Child(i), out);
}

// What is wrong with a label's text in the current language, or nothing.
std::string Fault(engine::UILabel& label)
{
    const std::string& text = label.Text();
    if (text.empty())
        return "no text";
    if (text.rfind("NULL", 0) == 0)
        return "marker " + text;
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    engine::Font* face = label.GetFont() ? label.GetFont() : fonts.Default(false);
    const std::u32string letters = engine::Unicode::Decode(text);
    const engine::TextScript han = engine::FontLibrary::HanContext(letters);
    for (char32_t c : letters) {
        if (c < 0x20 || engine::Unicode::IsSpace(c))
            continue;
        engine::Font* picked = fonts.Pick(c, face, han);
        if (!picked || !picked->HasGlyph(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("no glyph for ") + code + " in " + text;
        }
    }
    const engine::Vec2 printed = label.PrintedSize();
    if (label.GetOverflow() == engine::UILabel::Overflow::ShrinkContent ||
        label.GetOverflow() == engine::UILabel::Overflow::ClampContent) {
        // The outline may reach past the letters by its width on each side.
        const float slack = 8.0f;
        if (printed.x > label.Width() + slack)
            return "wider than its box: " + std::to_string(printed.x) + " > " + std::to_string(label.Width());
        if (label.GetOverflow() == engine::UILabel::Overflow::ShrinkContent && printed.y > label.Height() + slack)
            return "taller than its box: " + std::to_string(printed.y) + " > " + std::to_string(label.Height());
    }
    return {};
}

std::string PathOf(const engine::Object& object)
{
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

} // namespace

TEST(EveryLanguage, EveryFixedLabelOfEveryWindowHasItsTextGlyphsAndRoomInAll21Languages)
{
    WindowTestScene s;
    const WindowIds windows[] = {WindowIds::notice_window, WindowIds::one_button_window,
        WindowIds::two_button_window, WindowIds::agreement_window, WindowIds::big_notice_window,
        WindowIds::game_center_window, WindowIds::game_quit_window, WindowIds::privacy_policy_window,
        WindowIds::terms_of_service_window, WindowIds::rate_window, WindowIds::shar_window,
        WindowIds::option_window, WindowIds::language_window, WindowIds::game_info_window};
    // The title screen's template, spawned on its own: its labels are fixed texts too.
    engine::Object* title = engine::Template::Spawn("ui/UI_Main", s.uiRoot);
    ASSERT_NE(title, nullptr);
    // Past the game's start-up, which sets the device's language once.
    s.harness.Advance(1.0f);

    int screens = 0, checked = 0;
    for (std::size_t language = 0; language < TableDataManager::LanguageCodes.size(); ++language) {
        const std::string code(TableDataManager::LanguageCodes[language]);
        TableDataManager::Instance().SetCurrentLanguage(static_cast<Language>(language));
        LanguageWindow::Change();
        s.harness.Step(2);
        screens = 0;
        auto check = [&](engine::Object& root, const std::string& name) {
            ++screens;
            std::vector<engine::UILabel*> labels;
            LocalisedLabels(root, labels);
            EXPECT_FALSE(labels.empty()) << name;
            for (engine::UILabel* label : labels) {
                // Hidden pages show their text when shown: show each one for the check.
                const bool shown = label->GetObject().ActiveInHierarchy();
                engine::Object* hidden = nullptr;
                for (engine::Object* o = &label->GetObject(); o && !shown; o = o->Parent()) {
                    if (!o->ActiveSelf()) {
                        hidden = o;
                        break;
                    }
                }
                if (hidden)
                    hidden->SetActive(true);
                if (!label->GetObject().ActiveInHierarchy()) {
                    if (hidden)
                        hidden->SetActive(false);
                    continue;
                }
                ++checked;
                EXPECT_EQ(Fault(*label), "") << code << " " << name << " " << PathOf(label->GetObject());
                if (hidden)
                    hidden->SetActive(false);
            }
        };
        check(*title, "UI_Main");
        for (WindowIds id : windows) {
            BaseWindow* window = s.windows->Open(id);
            ASSERT_NE(window, nullptr) << static_cast<int>(id);
            s.harness.Step(2);
            ASSERT_EQ(static_cast<std::size_t>(TableDataManager::Instance().CurrentLanguage()), language);
            check(window->GetObject(), window->GetObject().Name());
            s.windows->Close(id);
            s.Settle();
        }
    }
    std::printf("checked %d screens x %zu languages: %d labels\n", screens, TableDataManager::LanguageCodes.size(),
        checked);
    TableDataManager::Instance().SetCurrentLanguage(Language::EN);
    LanguageWindow::Change();
}
