/*
 * Runs the settings window, the cloud save and load behind it, the how-to-play pages and a set of
 * screenshots in a window test scene. A test opens a window by id, steps the harness, clicks
 * buttons by their path and then reads labels, active flags, opened links or the saved copy. The
 * cloud test puts its own games service in place for each row and restores the former one
 * afterwards. Time moves only through the harness, so waits such as an unanswered sign-in are
 * played out by advancing it.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameData.h"
#include "game/core/GameManager.h"
#include "game/core/Loading.h"
#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/GameinfoWindow.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OptionWindow.h"

#include "engine/core/Object.h"
#include "engine/device/GamesService.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<no label>"; }

} // namespace

TEST(OptionWindow, ButtonsReachTheirWindowsPagesMailAndTheNotificationSwitch)
{
    WindowTestScene s;
    LinkRecorder links;
    // Created and stepped before the window opens, because the window's notification mark is
    // compared with this manager's state.
    TimeManager& time = s.harness.Create("Time").AddComponent<TimeManager>();
    s.harness.Step();
    auto* w = s.windows->Open<OptionWindow>(WindowIds::option_window);
    ASSERT_NE(w, nullptr);
    s.harness.Step(2);
    EXPECT_EQ(Text(s.Label(WindowIds::option_window, "Ribbon/Title")), "Settings");
    EXPECT_EQ(Text(s.Label(WindowIds::option_window, "Privacy/Label")), "Privacy Policy");
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // label begins with this prefix; the version after it is left open.
    EXPECT_EQ(Text(w->m_licenceLabel).rfind("ver- ", 0), 0u);
    ASSERT_NE(w->m_notification, nullptr);
    EXPECT_EQ(w->m_notification->ActiveSelf(), time.IsNotification());

    // The starting state is read, not assumed, so the check holds whether the switch begins on or
    // off.
    const bool before = time.IsNotification();
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Notification"));
    EXPECT_EQ(time.IsNotification(), !before);
    EXPECT_EQ(w->m_notification->ActiveSelf(), !before);

    ASSERT_TRUE(s.Click(WindowIds::option_window, "Privacy"));
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Terms"));
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Support"));
    // Links are recorded in click order, so the indexes below stand for privacy, terms and
    // support.
    ASSERT_EQ(links.opener->Opened().size(), 3u);
    EXPECT_EQ(links.opener->Opened()[0], w->m_privacyUrl);
    EXPECT_EQ(links.opener->Opened()[1], w->m_termsUrl);
    const std::string mail = links.opener->Opened()[2];
    EXPECT_EQ(mail.rfind("mailto:" + w->m_supportAddress + "?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find("&body=Support%20Mail.%0AApp%20Version%3A%20"), std::string::npos) << mail;
    // The mail's subject and body have to be percent-encoded: a space is %20 and a line break %0A.
    // A plus sign stands for a space only in form encoding; in a mailto link it is read as a plain
    // plus.
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('+'), std::string::npos);

    // Save first brings up a notice. It is closed here without its Ok; the next test follows what
    // happens after Ok.
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Save"));
    auto* notice = s.windows->GetWindow<NoticeWindow>(WindowIds::notice_window);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(Text(notice->m_noticeTxt), TableDataManager::Instance().GetLocalizeText(191));
    s.windows->Close(WindowIds::notice_window);
    s.Settle();

    ASSERT_TRUE(s.Click(WindowIds::option_window, "Language"));
    EXPECT_TRUE(s.windows->IsActive(WindowIds::language_window));
    s.windows->Close(WindowIds::language_window);
    s.Settle();
    ASSERT_TRUE(s.Click(WindowIds::option_window, "HowToPlay"));
    EXPECT_TRUE(s.windows->IsActive(WindowIds::game_info_window));
}

namespace {

// A games service whose sign-in never answers.
class SilentGamesService : public engine::LocalGamesService {
public:
    using engine::LocalGamesService::LocalGamesService;
    // The callback is dropped uncalled, so neither success nor failure is reported and the wait
    // has to be ended by the caller's own limit.
    void Authenticate(std::function<void(bool)>) override {}
};

} // namespace

// Signed out, the option window's save and load sign in first and then reach the cloud saved
// game; a refused or unanswered sign-in ends with its notice, the overlay gone and nothing
// saved or loaded.
TEST(OptionWindow, CloudSaveAndLoadSignInFirstAndSayWhenTheSignInFails)
{
    // AlreadyIn signs in before the window opens. Succeeds and Refused leave the sign-in to the
    // button and differ only in the service's answer. NeverAnswers swaps in the silent service.
    enum class SignIn { AlreadyIn, Succeeds, Refused, NeverAnswers };
    // The wait is the time advanced after Ok is pressed, and the notice is the id of the text that
    // must be showing at the end.
    struct Row {
        const char* what;
        const char* button;
        SignIn signIn;
        float wait;
        int notice;
        // The saved game was written or read.
        bool reached;
    };
    const Row rows[] = {
        {"save, signed in", "Save", SignIn::AlreadyIn, 1, 192, true},
        {"save, signed out", "Save", SignIn::Succeeds, 1, 192, true},
        {"load, signed out", "Load", SignIn::Succeeds, 1, 195, true},
        {"save, sign-in refused", "Save", SignIn::Refused, 1, OptionWindow::TextSignInFailed, false},
        {"load, sign-in refused", "Load", SignIn::Refused, 1, OptionWindow::TextSignInFailed, false},
        {"save, sign-in never answers", "Save", SignIn::NeverAnswers, OptionWindow::SignInChecks + 1.0f,
            OptionWindow::TextSignInFailed, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        WindowTestScene s;
        const std::filesystem::path file = testing_support::ScratchFolder() / "option_games_service.json";
        // Removed for each row, so a copy written by an earlier row cannot be taken for this row's
        // save.
        std::filesystem::remove(file);
        std::unique_ptr<engine::LocalGamesService> made;
        if (row.signIn == SignIn::NeverAnswers)
            made = std::make_unique<SilentGamesService>(file);
        else
            made = std::make_unique<engine::LocalGamesService>(file);
        // Kept because ownership moves into Set on the next line; the pointer is used only while
        // this service is installed.
        engine::LocalGamesService* service = made.get();
        auto previous = engine::GamesService::Set(std::move(made));
        if (row.signIn == SignIn::AlreadyIn) {
            service->Authenticate([](bool) {});
            s.harness.Step(3);
            ASSERT_TRUE(service->IsAuthenticated());
        }
        // Set after the early sign-in above, so it affects just the sign-in that the button
        // starts.
        service->failSignIn = row.signIn == SignIn::Refused;
        // A copy in the cloud for the load to find: the progress of another device.
        const bool load = std::string(row.button) == "Load";
        if (load) {
            // Starts from the running game's own data and changes items and gold, so a load that
            // took effect shows up as 777 gold.
            GameData elsewhere = s.game->m_GameData;
            elsewhere.MyItemCnt = {1, 2, 3};
            elsewhere.MyGold = 777;
            const std::string json = elsewhere.ToCloudJson();
            engine::LocalGamesService::Copy copy;
            copy.data.assign(json.begin(), json.end());
            // Put straight into the service, which works while signed out, under the name the
            // manager saves with.
            service->Store(GPGS_Manager::SaveName, copy);
        }
        const int goldBefore = s.game->m_GameData.MyGold;
        // If the game already held 777 gold, a load that did nothing would look like one that
        // worked.
        ASSERT_NE(goldBefore, 777);
        engine::Object& overlayObject = s.harness.Create("Loading");
        Loading& overlay = overlayObject.AddComponent<Loading>();
        s.harness.Create("GPGS").AddComponent<GPGS_Manager>();
        s.harness.Step();

        s.windows->Open(WindowIds::option_window);
        s.harness.Step(2);
        ASSERT_TRUE(s.Click(WindowIds::option_window, row.button));
        ASSERT_TRUE(s.Click(WindowIds::notice_window, "Ok"));
        s.harness.Step();
        if (row.signIn == SignIn::NeverAnswers) {
            // Stops halfway to the limit, where the overlay must still be up and no failure notice
            // may have come. The row's own wait of SignInChecks + 1 then carries the time past the
            // limit, to one and a half times SignInChecks plus 1 in all.
            s.harness.Advance(OptionWindow::SignInChecks / 2.0f);
            EXPECT_TRUE(overlay.m_isShow) << "the overlay shows while the sign-in runs";
            EXPECT_FALSE(s.windows->IsActive(WindowIds::notice_window));
        }
        s.harness.Advance(row.wait);
        s.harness.Step(10);
        EXPECT_FALSE(overlay.m_isShow);
        // The failure notice and being signed in exclude each other, so the expected state follows
        // from the row's notice id.
        EXPECT_EQ(service->IsAuthenticated(), row.notice != OptionWindow::TextSignInFailed);
        auto* notice = s.windows->GetWindow<NoticeWindow>(WindowIds::notice_window);
        ASSERT_NE(notice, nullptr);
        EXPECT_TRUE(s.windows->IsActive(WindowIds::notice_window)) << testing::PrintToString(s.Stack());
        const std::string expected = TableDataManager::Instance().GetLocalizeText(row.notice);
        // An empty expected text would match an empty label and prove nothing.
        ASSERT_FALSE(expected.empty());
        // The expected text goes through the same conversion, with the notice label's own width
        // and font size, so that line breaks agree.
        EXPECT_EQ(Text(notice->m_noticeTxt), LabelTextSetter::Convert(expected, notice->m_noticeTxt->Width(),
                                                  notice->m_noticeTxt->FontSize()));
        if (load) {
            // A load that got through replaces the gold with 777, while a failed one must leave
            // the earlier amount. A save is judged by whether the service now holds a copy.
            EXPECT_EQ(s.game->m_GameData.MyGold, row.reached ? 777 : goldBefore);
        } else {
            EXPECT_EQ(service->Stored(GPGS_Manager::SaveName).has_value(), row.reached);
        }
        // Destroys nothing the next row needs: each row builds its own scene and service.
        engine::GamesService::Set(std::move(previous));
    }
}

TEST(GameinfoWindow, PagesThroughTheRulesAndTheLastNextCloses)
{
    WindowTestScene s;
    auto* w = s.windows->Open<GameinfoWindow>(WindowIds::game_info_window);
    ASSERT_NE(w, nullptr);
    s.harness.Step(2);
    ASSERT_EQ(w->m_infoPage.size(), 6u);
    const TableDataManager& tables = TableDataManager::Instance();
    // Page 0 shows "1/6" and text 25, page 5 shows "6/6" and text 30. Next is pressed on each
    // pass, so the sixth press happens on the last page and closes the window.
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Text(w->m_nowPageLabel), std::to_string(page + 1) + "/6");
        // Checks all six pages, so a page left on under the current one fails too.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w->m_infoPage[i]->ActiveSelf(), i == page);
        const std::string path = "Pages/Page" + std::to_string(page + 1) + "/Label";
        EXPECT_EQ(Text(s.Label(WindowIds::game_info_window, path)),
            LabelTextSetter::Convert(tables.GetLocalizeText(25 + page), 440, 30));
        ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    }
    // Gives the close its time before the active state is read.
    s.Settle();
    EXPECT_FALSE(s.windows->IsActive(WindowIds::game_info_window));
    // Opening again starts on the first page.
    s.windows->Open(WindowIds::game_info_window);
    // Read through the pointer from the first Open, so the test relies on the same window object
    // being kept and reused after a close.
    EXPECT_EQ(w->nowpage, 0);
}

namespace {

// The language drives the scene, while the code only goes into picture and test names. Looks that
// give no size use 720 by 1280.
struct Look {
    Language language;
    const char* code;
    int width = 720;
    int height = 1280;
};

class SettingsPictures : public testing::TestWithParam<Look> {};

TEST_P(SettingsPictures, OptionLanguageAndTwoHowToPlayPages)
{
    const Look look = GetParam();
    WindowTestScene s(look.width, look.height, true);
    // Loaded at the screen height divided by the design height, so the sprites fit the picture's
    // resolution; it is unregistered again at the end.
    engine::Atlas::Register(engine::Atlas::LoadFolder(s.capture->Renderer().Handle(), "board",
        (std::filesystem::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal().string(),
        look.height / engine::UIRoot::kDesignHeight));
    // Past the game's start-up, which sets the device's language once.
    s.harness.Advance(1.0f);
    s.SetLanguage(look.language);
    // Lets 0.26 pass before drawing, then confirms the language is still the one asked for. A
    // failed assertion returns from this lambda only, so a picture in the wrong language is not
    // saved, but the test goes on to the next window.
    auto shot = [&](const std::string& name) {
        s.harness.Advance(0.26f);
        ASSERT_EQ(TableDataManager::Instance().CurrentLanguage(), look.language);
        s.capture->Draw();
        s.capture->Save("settings_" + name + "_" + look.code + "_" + std::to_string(look.width) + "x" +
                        std::to_string(look.height) + ".png");
    };
    s.windows->Open(WindowIds::option_window);
    shot("option");
    s.windows->Close(WindowIds::option_window);
    s.Settle();
    s.windows->Open(WindowIds::language_window);
    shot("language");
    s.windows->Close(WindowIds::language_window);
    s.Settle();
    s.windows->Open(WindowIds::game_info_window);
    shot("howtoplay1");
    // Two presses lead from page 1 to page 3, which the picture's name reflects.
    ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    shot("howtoplay3");
    engine::Atlas::Unregister("board");
}

// Six languages at two screen sizes give twelve runs.
INSTANTIATE_TEST_SUITE_P(Languages, SettingsPictures,
    testing::Values(Look{Language::KO, "ko"}, Look{Language::JA, "ja"}, Look{Language::TH, "th"},
        Look{Language::HI, "hi"}, Look{Language::AR, "ar"}, Look{Language::RU, "ru"},
        Look{Language::KO, "ko", 1080, 2340}, Look{Language::JA, "ja", 1080, 2340}, Look{Language::TH, "th", 1080, 2340},
        Look{Language::HI, "hi", 1080, 2340}, Look{Language::AR, "ar", 1080, 2340}, Look{Language::RU, "ru", 1080, 2340}),
    [](const testing::TestParamInfo<Look>& info) {
        // The width is part of the name because each code occurs twice and test names must be
        // unique, as in ko_720 and ko_1080.
        return std::string(info.param.code) + "_" + std::to_string(info.param.width);
    });

} // namespace
