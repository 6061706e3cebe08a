/*
 * Switches the game through each language in the table's code list and checks that labels have a
 * text, glyphs for its letters and room in their box. Fault judges a single label and returns a
 * description or an empty string; the tests collect labels from object trees, turn hidden pages on
 * for the measurement and off again. One test looks at localised labels in a chosen set of
 * windows, the other at a running stage with its screens, service screens and windows. The current
 * language is shared state: it is set, announced through LanguageWindow::Change and given two
 * steps before labels are read, and both tests return to English at the end.
 */
#include "tests/game/ui/StageRoundFixture.h"
#include "tests/game/ui/WindowTestScene.h"

#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/GamesServiceScreen.h"
#include "game/services/ServiceOverlay.h"
#include "game/services/StoreSheet.h"
#include "game/ui/GameContinueWindow.h"
#include "game/ui/MissionWindow.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/LanguageWindow.h"
#include "game/ui/TextLocalization.h"

#include "engine/core/Object.h"
#include "engine/io/Template.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Unicode.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

// Every localised label below an object, shown or not.
void LocalisedLabels(engine::Object& object, std::vector<engine::UILabel*>& out)
{
    // Both components must sit on the same object. The search goes on into the children either
    // way.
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
    // A text that begins with NULL counts as a lookup that found no entry, even when more follows
    // it.
    if (text.rfind("NULL", 0) == 0)
        return "marker " + text;
    engine::FontLibrary& fonts = engine::FontLibrary::Instance();
    // A label without a font of its own is measured against the library's default face.
    engine::Font* face = label.GetFont() ? label.GetFont() : fonts.Default(false);
    const std::u32string letters = engine::Unicode::Decode(text);
    // Chinese and Japanese share code points, so one ideograph does not tell which font it needs.
    // The whole text decides, before the loop picks a font for each letter.
    const engine::TextScript han = engine::FontLibrary::HanContext(letters);
    for (char32_t c : letters) {
        // Control characters, spaces and word-break marks print nothing and need no glyph; a line
        // feed falls under the first test.
        if (c < 0x20 || engine::Unicode::IsSpace(c) || c == engine::Unicode::WordBreak)
            continue;
        // The picked font may differ from the label's face, so the glyph is looked for in the font
        // that was picked.
        engine::Font* picked = fonts.Pick(c, face, han);
        if (!picked || !picked->HasGlyph(c)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            return std::string("no glyph for ") + code + " in " + text;
        }
    }
    // Thai has no spaces: a label it wraps must mark its words, or it breaks inside them.
    const std::size_t written = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    // More laid-out lines than written ones means the label wrapped: a text with one line feed has
    // two written lines, and a third can just come from wrapping. The script is taken from the
    // first letter, with a space standing in for an empty text.
    if (engine::Unicode::ScriptOf(letters.empty() ? U' ' : letters.front()) == engine::TextScript::Thai &&
        label.Layout().Lines().size() > written &&
        letters.find(engine::Unicode::WordBreak) == std::u32string::npos)
        return "Thai wrapped without word marks: " + text;
    const engine::Vec2 printed = label.PrintedSize();
    // Size is checked for these two overflow modes alone. Shrinking must fit both ways, clamping
    // just the width.
    if (label.GetOverflow() == engine::UILabel::Overflow::ShrinkContent ||
        label.GetOverflow() == engine::UILabel::Overflow::ClampContent) {
        // The outline may reach past the letters by its width on each side.
        const float slack = 8.0f;
        // A box 200 wide accepts up to 208 before it counts as a fault.
        if (printed.x > label.Width() + slack)
            return "wider than its box: " + std::to_string(printed.x) + " > " + std::to_string(label.Width());
        if (label.GetOverflow() == engine::UILabel::Overflow::ShrinkContent && printed.y > label.Height() + slack)
            return "taller than its box: " + std::to_string(printed.y) + " > " + std::to_string(label.Height());
    }
    return {};
}

// Walks up first and appends on the way back, so the path reads from the root down to the object.
std::string PathOf(const engine::Object& object)
{
    return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

// Every label below an object, shown or not.
void AllLabels(engine::Object& object, std::vector<engine::UILabel*>& out)
{
    if (engine::UILabel* label = object.GetComponent<engine::UILabel>())
        out.push_back(label);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        AllLabels(*object.Child(i), out);
}

// Languages written without Latin letters: a Latin word in them is a text left in English.
bool NonLatin(Language language)
{
    // Languages left to the default use Latin letters themselves, so finding such a word in them
    // says nothing.
    switch (language) {
    case Language::KO: case Language::JA: case Language::ZH_TW: case Language::ZH_CN: case Language::HI:
    case Language::AR: case Language::RU: case Language::TH: case Language::UK:
        return true;
    default:
        return false;
    }
}

// A run of three Latin letters in a text outside its [markup], or nothing.
std::string LatinWord(const std::string& text)
{
    int run = 0;
    bool markup = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // isalpha is undefined for negative values, and bytes of UTF-8 text are negative where
        // char is signed.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // Letters between brackets are not counted, so the s in x[s]2[/s] is not taken for text.
        markup = c == '[' ? true : c == ']' ? false : markup;
        // Any other character starts the count again, so short forms such as x3 or OK pass.
        run = !markup && std::isalpha(c) ? run + 1 : 0;
        // Steps back to the first letter of the run and returns the rest of the text: "OK Play"
        // yields "Play".
        if (run == 3)
            return text.substr(i - 2);
    }
    return {};
}

// Checks the labels of screens in one language: a fixed label (shown for the check when its
// page is hidden) has its text, and every label with a text has it right.
struct LabelCheck {
    Language language = Language::EN;
    int labels = 0;
    // Names are kept as a set, so a screen checked in several languages counts once when the sets
    // are merged.
    std::set<std::string> screens;
    // Labels whose Latin letters belong there: the version line.
    std::set<std::string> latinAllowed = {"Version"};

    void Screen(engine::Object& root, const std::string& name)
    {
        screens.insert(name);
        // The enum's value doubles as the index into the code list.
        const std::string code(TableDataManager::LanguageCodes[static_cast<std::size_t>(language)]);
        std::vector<engine::UILabel*> all;
        AllLabels(root, all);
        for (engine::UILabel* label : all) {
            // A label with TextLocalization takes its text from the table; the others are filled
            // by the code of their screen.
            const bool fixed = label->GetObject().GetComponent<TextLocalization>() != nullptr;
            engine::Object* hidden = nullptr;
            if (fixed && !label->GetObject().ActiveInHierarchy()) {
                // Climbs from the label up to and including the root without stopping, so hidden
                // ends up as the outermost inactive object. Just that one is switched on.
                for (engine::Object* o = &label->GetObject(); o && o != root.Parent(); o = o->Parent())
                    if (!o->ActiveSelf())
                        hidden = o;
                if (hidden)
                    hidden->SetActive(true);
            }
            // Asked again after the switch: a label with another inactive object in between is
            // still hidden and is passed over. An empty label matters when it is fixed; others may
            // be waiting for content.
            if (label->GetObject().ActiveInHierarchy() && (fixed || !label->Text().empty())) {
                ++labels;
                const std::string where = code + " " + name + " " + PathOf(label->GetObject());
                EXPECT_EQ(Fault(*label), "") << where;
                // A fixed label shows its row of the table, whose languages are checked on their own.
                if (!fixed && NonLatin(language) && !latinAllowed.count(label->GetObject().Name())) {
                    EXPECT_EQ(LatinWord(label->Text()), "") << where << " reads " << label->Text();
                }
            }
            // Restored before the next label, so the screen is not left with several pages on at
            // once.
            if (hidden)
                hidden->SetActive(false);
        }
    }
};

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

    // The screen count starts over in each language, while the label count runs on through them.
    int screens = 0, checked = 0;
    for (std::size_t language = 0; language < TableDataManager::LanguageCodes.size(); ++language) {
        const std::string code(TableDataManager::LanguageCodes[language]);
        // The order matters: the table changes first, Change then brings the labels up to date,
        // and the steps let them lay out again before they are measured.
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
                // Stops at the nearest inactive object, unlike LabelCheck. When a farther one is
                // off too, the label remains hidden and is skipped below without being counted.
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
        // The title stays spawned through the whole run, so its labels have to follow each change
        // of language in place.
        check(*title, "UI_Main");
        for (WindowIds id : windows) {
            BaseWindow* window = s.windows->Open(id);
            ASSERT_NE(window, nullptr) << static_cast<int>(id);
            s.harness.Step(2);
            // Opening a window must not change the language, or the faults below would be reported
            // under the wrong code.
            ASSERT_EQ(static_cast<std::size_t>(TableDataManager::Instance().CurrentLanguage()), language);
            check(window->GetObject(), window->GetObject().Name());
            // Closed and settled before the next one opens, so windows are measured one at a time.
            s.windows->Close(id);
            s.Settle();
        }
    }
    std::printf("checked %d screens x %zu languages: %d labels\n", screens, TableDataManager::LanguageCodes.size(),
        checked);
    // The singleton outlives this test, and later ones expect English.
    TableDataManager::Instance().SetCurrentLanguage(Language::EN);
    LanguageWindow::Change();
}

// The game scene as the player sees it in a stage: the stage display, every window of the game,
// the title and map screens, the in-stage captions and the phone services' screens, in each
// language.
TEST(EveryLanguage, EveryScreenAndWindowOfTheGameSceneHasItsTextGlyphsAndRoomInAll21Languages)
{
    StageRound r(1);
    r.h.Advance(3.2f);
    // The checks begin once the start of the stage has played out and the board is at rest.
    ASSERT_TRUE(r.Rest());
    engine::Object& extra = r.h.Create("Screens");
    // The template path is kept beside each object to name the screen in failure messages.
    std::vector<std::pair<engine::Object*, std::string>> standalone;
    for (const char* path : {"ui/UI_Main", "ui/UI_WorldMap", "ui/WorldMapUI", "ui/ingame_bonus_time",
             "ui/ingame_combo_text", "ui/ingame_move_warning", "ui/ingame_score_text"}) {
        engine::Object* screen = engine::Template::Spawn(path, &extra);
        ASSERT_NE(screen, nullptr) << path;
        standalone.emplace_back(screen, path);
    }
    ServiceOverlay* services = ServiceOverlay::Instance();
    ASSERT_NE(services, nullptr);
    std::vector<std::pair<engine::Object*, std::string>> serviceScreens;
    for (const char* path : {"ui/svc_ad_overlay", "ui/svc_consent_form", "ui/svc_games_screen", "ui/eco_store_sheet"}) {
        // These are spawned through the overlay, so they lie on the services' layer and not among
        // the screens above.
        engine::Object* screen = services->Spawn(path);
        ASSERT_NE(screen, nullptr) << path;
        serviceScreens.emplace_back(screen, path);
    }
    auto showServices = [&] {
        // The component found decides how a screen is brought up. This runs again after each
        // change of language, so text written while showing is in the new one. The callbacks are
        // null because nothing is pressed.
        for (auto& [screen, path] : serviceScreens) {
            if (auto* ad = screen->GetComponent<AdOverlay>())
                ad->Play(AdOverlay::Kind::Rewarded, 5, nullptr, nullptr);
            if (auto* consent = screen->GetComponent<ConsentForm>())
                consent->Ask(nullptr);
            if (auto* list = screen->GetComponent<GamesServiceScreen>())
                list->ShowList(BaseWindow::LocalText(0), {});
            if (auto* sheet = screen->GetComponent<StoreSheet>())
                sheet->Show("gold_1", "$0.99", nullptr);
        }
    };
    std::set<std::string> screens;
    int labels = 0;
    for (std::size_t language = 0; language < TableDataManager::LanguageCodes.size(); ++language) {
        TableDataManager::Instance().SetCurrentLanguage(static_cast<Language>(language));
        LanguageWindow::Change();
        r.h.Step(2);
        // A new check for each language; its names and counts are added to the totals after the
        // windows.
        LabelCheck check;
        check.language = static_cast<Language>(language);
        check.Screen(r.Display().GetObject(), "UI_ThreeMatch");
        for (auto& [screen, path] : standalone)
            check.Screen(*screen, path);
        showServices();
        r.h.Step(2);
        for (auto& [screen, path] : serviceScreens)
            check.Screen(*screen, path);
        // Goes through the ids from 1 up to end, so a window added to the enum is covered without
        // touching this test. Each value in between has to open.
        for (int id = 1; id < static_cast<int>(WindowIds::end); ++id) {
            const WindowIds window = static_cast<WindowIds>(id);
            BaseWindow* opened = r.Windows().Open(window);
            ASSERT_NE(opened, nullptr) << id;
            // These two get their content from the caller: the goals come from the stage being
            // played, the offer from a type and a number. Both are filled before the steps that
            // lay the labels out.
            if (auto* goals = dynamic_cast<MissionWindow*>(opened))
                goals->MissioninfoSetting(*r.Match().m_CSD);
            if (auto* more = dynamic_cast<GameContinueWindow*>(opened))
                more->SetUI(GameContinueType::MovePlus, 1);
            r.h.Step(2);
            check.Screen(opened->GetObject(), opened->GetObject().Name());
            // Closes whatever is open, including windows that came up along with this one, and
            // gives them half a second to leave.
            r.Windows().CloseAll();
            r.h.Advance(0.5f);
        }
        screens.insert(check.screens.begin(), check.screens.end());
        labels += check.labels;
    }
    std::printf("checked %zu screens x %zu languages: %d labels\n", screens.size(),
        TableDataManager::LanguageCodes.size(), labels);
    // The stage fixture does not put the shared language back, so it is done here for the tests
    // that follow.
    TableDataManager::Instance().SetCurrentLanguage(Language::EN);
    LanguageWindow::Change();
}
