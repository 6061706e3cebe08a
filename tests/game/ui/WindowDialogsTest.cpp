/*
 * Drives the dialog windows as a player would: a test opens one by its id, fills it, presses a
 * button by its path or the back key, and reads labels, stored preferences and device requests.
 * Settle lets a closing window finish, so checks placed before and after it tell actions run on
 * the press from those that wait for the close. Windows are kept and reused between openings,
 * which is why several tests look for actions or marks left from the last time. Some state, such
 * as the quit request, the games service and the language, lives outside the scene, and the tests
 * that change it put it back.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/AgreementWindow.h"
#include "game/ui/BigNoticeWindow.h"
#include "game/ui/FontManager.h"
#include "game/ui/GameCenterWindow.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/RateWindow.h"
#include "game/ui/ShareWindow.h"
#include "game/ui/TextLocalization.h"
#include "game/ui/TwoButtonWindow.h"

#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/device/GamesService.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/input/PointerHandler.h"
#include "engine/render/Camera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILinkOpener.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

namespace {

// A missing label yields a marker that differs from an empty text, so a comparison fails with a
// readable message instead of dereferencing null.
std::string Text(const engine::UILabel* label) { return label ? label->Text() : "<no label>"; }

TEST(OneButtonWindow, SetUpFormsFillTextsCountAndPicture)
{
    WindowTestScene s;
    auto* w = s.windows->Open<OneButtonWindow>(WindowIds::one_button_window);
    ASSERT_NE(w, nullptr);
    // -1 blanks the title, notice and count, in contrast to the count of 0 further down, which is
    // shown as "+0".
    w->SetUI(-1, -1, -1, "", nullptr);
    EXPECT_EQ(Text(w->m_titleText), "");
    EXPECT_EQ(Text(w->m_noticeText), "");
    EXPECT_EQ(Text(w->m_countText), "");
    // The count comes first and the item second: 3 of item 1 reads "+3" and "Bomb", with the
    // picture item_02.
    w->SetUIByItemGet(3, 1, nullptr);
    EXPECT_EQ(Text(w->m_titleText), "Reward!");
    EXPECT_EQ(Text(w->m_noticeText), "Bomb\nReceived!");
    EXPECT_EQ(Text(w->m_countText), "+3");
    EXPECT_EQ(w->m_imageSprite->SpriteName(), "item_02");
    w->SetUIByCoinGet(0, nullptr);
    EXPECT_EQ(Text(w->m_noticeText), "Coins\nReceived!");
    EXPECT_EQ(Text(w->m_countText), "+0");
    EXPECT_EQ(w->m_imageSprite->SpriteName(), "gold_01");
    // The picture was gold_01 until now, so the empty name shows that an unknown index clears it
    // and does not keep the old one.
    w->SetUI("a", "b", 7, 5, nullptr);  // no booster 5
    EXPECT_EQ(w->m_imageSprite->SpriteName(), "");
}

// Both ways out close the window, but only the back key counts as OK: the counter goes to 1 on the
// first opening and stays there after Exit on the second.
TEST(OneButtonWindow, TheBackKeyPressesOkAndTheExitButtonOnlyCloses)
{
    WindowTestScene s;
    int ok = 0;
    s.windows->Open<OneButtonWindow>(WindowIds::one_button_window)->SetUIByCoinGet(10, [&] { ++ok; });
    s.harness.BackKey();
    s.Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(s.windows->IsActive(WindowIds::one_button_window));
    s.windows->Open<OneButtonWindow>(WindowIds::one_button_window)->SetUIByCoinGet(10, [&] { ++ok; });
    ASSERT_TRUE(s.Click(WindowIds::one_button_window, "Exit"));
    s.Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_FALSE(s.windows->IsActive(WindowIds::one_button_window));
    // The action left stored by the exit does not run on a later OK of a new set-up.
    s.windows->Open<OneButtonWindow>(WindowIds::one_button_window)->SetUIByCoinGet(10, nullptr);
    ASSERT_TRUE(s.Click(WindowIds::one_button_window, "Ok"));
    EXPECT_EQ(ok, 1);
}

TEST(TwoButtonWindow, TheCloseActionRunsOnceAndOkLeavesItStored)
{
    WindowTestScene s;
    int ok = 0, closed = 0;
    auto* w = s.windows->Open<TwoButtonWindow>(WindowIds::two_button_window);
    ASSERT_NE(w, nullptr);
    // The arguments are the title and notice text ids, the count, the picture, the OK action and
    // the close action. Text 288 is the title checked below.
    w->SetUI(288, 289, 100, "gold_01", [&] { ++ok; }, [&] { ++closed; });
    EXPECT_EQ(Text(w->m_titleText), "Free Reward");
    ASSERT_TRUE(s.Click(WindowIds::two_button_window, "Ok"));
    s.Settle();
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(closed, 0);
    EXPECT_TRUE(static_cast<bool>(w->m_closeButtonAction));  // stays until a close press
    // The window object is reused, so w stays valid and still holds the close action given before.
    s.windows->Open(WindowIds::two_button_window);
    // Replaces the OK action only. The back key then runs the close action from the first SetUI,
    // which brings closed to 1.
    w->SetUIByCoinGet(5, [&] { ++ok; });  // the one-button forms keep the close action
    s.harness.BackKey();  // the back key presses close
    s.Settle();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ok, 1);
    // Closing drops the OK action given on this opening without running it, so ok stays at 1.
    EXPECT_FALSE(static_cast<bool>(w->m_oKButtonAction));
    EXPECT_FALSE(s.windows->IsActive(WindowIds::two_button_window));
}

TEST(NoticeWindow, TitledNoticeRunsItsActionAfterClosingAndTheExitOnlyCloses)
{
    WindowTestScene s;
    int clicked = 0;
    auto* w = s.windows->Open<NoticeWindow>(WindowIds::notice_window);
    ASSERT_NE(w, nullptr);
    // The doubled backslash passes a backslash and an n as two characters, the way a text table
    // would hold them. The window turns the pair into a real line break.
    w->notice_setting("Saved.\\nThanks!", [&] { ++clicked; });
    EXPECT_EQ(Text(s.Label(WindowIds::notice_window, "Ribbon/Title")), "Notice");
    EXPECT_EQ(Text(w->m_noticeTxt), "Saved.\nThanks!");
    ASSERT_TRUE(s.Click(WindowIds::notice_window, "Ok"));
    EXPECT_EQ(clicked, 0) << "not while the window is still closing";
    s.Settle();
    EXPECT_EQ(clicked, 1);
    EXPECT_FALSE(s.windows->IsActive(WindowIds::notice_window));
    // Exit closes the window without running the action, so the counter keeps its 1 even after the
    // close has settled.
    s.windows->Open<NoticeWindow>(WindowIds::notice_window)->notice_setting("x", [&] { ++clicked; });
    ASSERT_TRUE(s.Click(WindowIds::notice_window, "Exit"));
    s.Settle();
    EXPECT_EQ(clicked, 1);
}

TEST(AgreementWindow, AcceptedOnceStoredTheBackKeyIgnoredAndDecliningQuits)
{
    WindowTestScene s;
    // Keeps the links opened during the test in a list, which the checks below read.
    LinkRecorder links;
    EXPECT_FALSE(AgreementWindow::IsAgreed());
    auto* w = s.windows->Open<AgreementWindow>(WindowIds::agreement_window);
    ASSERT_NE(w, nullptr);
    int done = 0;
    w->SetUI([&] { ++done; });
    w->SetUI(nullptr);  // none keeps the action
    const std::string text = Text(w->uILabel);
    EXPECT_NE(text.find("[url=" + w->m_privacyUrl + "][FFFF00]Read more[FFFFFF][/url]"), std::string::npos);
    EXPECT_NE(text.find("[url=" + w->m_termsUrl + "]"), std::string::npos);
    // rfind with a start position of 0 can match only at the beginning, so this asks whether the
    // text starts with the heading and its link.
    EXPECT_EQ(text.rfind("Privacy Policy\n\n[url=", 0), 0u);

    // A tap on a link opens it.
    engine::UILinkOpener* opener = w->uILabel->GetObject().GetComponent<engine::UILinkOpener>();
    ASSERT_NE(opener, nullptr);
    s.harness.Step();
    bool tapped = false;
    // Walks down the middle of the label in steps of 4 units, from 300 to -300, until a point
    // falls on a link. The privacy link comes first in the text, so it is the one met first, and
    // stopping there keeps the opened list at one entry.
    for (float y = 300; y > -300 && !tapped; y -= 4) {
        engine::Vec3 world = w->uILabel->GetTransform().TransformPoint({0, y, 0});
        if (w->uILabel->UrlAtPosition(world).empty())
            continue;
        // The event goes straight to the opener with only its world position filled in, so this
        // part does not depend on the scene's pointer routing.
        engine::PointerEvent e;
        e.world = world;
        opener->OnPointerClick(e);
        tapped = true;
    }
    ASSERT_TRUE(tapped);
    ASSERT_EQ(links.opener->Opened().size(), 1u);
    EXPECT_EQ(links.opener->Opened()[0], w->m_privacyUrl);

    s.harness.BackKey();
    s.Settle();
    // The back key neither closes this window nor counts as declining: the player has to press one
    // of its buttons.
    EXPECT_TRUE(s.windows->IsActive(WindowIds::agreement_window));
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    ASSERT_TRUE(s.Click(WindowIds::agreement_window, "Ok"));
    s.Settle();
    // The action from the first SetUI has run, although a null one was passed after it.
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(AgreementWindow::IsAgreed());
    EXPECT_FALSE(s.windows->IsActive(WindowIds::agreement_window));

    s.windows->Open(WindowIds::agreement_window);
    ASSERT_TRUE(s.Click(WindowIds::agreement_window, "Cancel"));
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // The request is held by engine::Device and not by the scene, so it would still be set for the
    // tests that follow.
    engine::Device::ClearQuit();
}

TEST(RateWindow, AcceptingStoresBothKeysAndOpensTheStorePageDecliningStoresNeither)
{
    WindowTestScene s;
    LinkRecorder links;
    s.windows->Open(WindowIds::rate_window);
    ASSERT_TRUE(s.Click(WindowIds::rate_window, "Exit"));
    // Declining does set the flag in memory, but writes nothing. The unusual default of -7 coming
    // back from both reads shows that the keys are absent and not merely zero.
    EXPECT_TRUE(s.game->m_GameData.RateRecodeChk);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::raterecodechk, -7), -7);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::ratestageindex, -7), -7);
    s.Settle();
    // The Exit press above left the flag set, so it is cleared here to let the later check see the
    // change made by Rate.
    s.game->m_GameData.RateRecodeChk = false;
    auto* w = s.windows->Open<RateWindow>(WindowIds::rate_window);
    EXPECT_EQ(Text(s.Label(WindowIds::rate_window, "Rate/Label")), "Rate Now");
    ASSERT_TRUE(s.Click(WindowIds::rate_window, "Rate"));
    EXPECT_TRUE(s.game->m_GameData.RateRecodeChk);
    // The defaults of 0 differ from the expected 1 and -1, so both values must really have been
    // written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::raterecodechk, 0), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::ratestageindex, 0), -1);
    ASSERT_EQ(links.opener->Opened().size(), 1u);
    EXPECT_EQ(links.opener->Opened()[0], w->m_storePage + engine::AppInfo::Identifier());
}

TEST(SmallPrompts, ShareStoresItsMarkAndTheBigNoticeCheckStoresWhenItWasSet)
{
    WindowTestScene s;
    auto* share = s.windows->Open<ShareWindow>(WindowIds::shar_window);
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(Text(s.Label(WindowIds::shar_window, "Box/Notice")), "Share the game with your friends!");
    ASSERT_TRUE(s.Click(WindowIds::shar_window, "Share"));
    EXPECT_TRUE(s.game->m_GameData.sharechk);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::sharechk, 0), 1);

    int pressed = 0;
    auto* big = s.windows->Open<BigNoticeWindow>(WindowIds::big_notice_window);
    ASSERT_NE(big, nullptr);
    big->notice_setting("Long news", [&] { ++pressed; });
    EXPECT_FALSE(big->check->GetObject().ActiveSelf());
    ASSERT_TRUE(s.Click(WindowIds::big_notice_window, "Check"));
    EXPECT_TRUE(big->check->GetObject().ActiveSelf());
    // The time varies from run to run, so only its shape is matched, and regex_match demands that
    // the whole string fits. The second press on the same box takes the mark off and stores an
    // empty string.
    EXPECT_TRUE(std::regex_match(SecurityPlayerPrefs::GetString(StoreKeys::notice_skip),
        std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d)")));
    ASSERT_TRUE(s.Click(WindowIds::big_notice_window, "Check"));
    EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::notice_skip), "");
    ASSERT_TRUE(s.Click(WindowIds::big_notice_window, "Ok"));
    // Checked without settling first: this action runs on the press itself, unlike the one of
    // NoticeWindow, which waits until the window has closed.
    EXPECT_EQ(pressed, 1);
    // Opening again clears the mark.
    s.Settle();
    s.windows->Open(WindowIds::big_notice_window);
    EXPECT_FALSE(big->check->GetObject().ActiveSelf());
}

TEST(GameCenterWindow, SignsInForTheScreenAskedThenShowsItAndSigningOutHidesNothingMore)
{
    WindowTestScene s;
    // Replaces the global service with a local one that keeps its data in a scratch file. The old
    // service is held here and put back at the end, before the list used by the handler below goes
    // out of scope.
    auto previous = engine::GamesService::Set(
        std::make_unique<engine::LocalGamesService>(testing_support::ScratchFolder() / "games_service.json"));
    std::vector<engine::GamesService::Screen> shown;
    engine::GamesService::Get().ScreenRequested.Add([&](engine::GamesService::Screen screen) { shown.push_back(screen); });
    // Added after the swap, with a frame to start in, so that the manager is ready before the
    // window asks for a sign-in.
    s.harness.Create("GPGS").AddComponent<GPGS_Manager>();
    s.harness.Step();

    auto* w = s.windows->Open<GameCenterWindow>(WindowIds::game_center_window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(s.Label(WindowIds::game_center_window, "Grid/Leaderboard/Label")), "Leaderboards");
    EXPECT_EQ(Text(s.Label(WindowIds::game_center_window, "Ribbon/Title")), "Game Service");
    EXPECT_FALSE(w->m_logout->ActiveSelf());
    ASSERT_TRUE(s.Click(WindowIds::game_center_window, "Grid/Leaderboard"));
    // The press only starts the sign-in. The wanted screen is remembered, and appears once the
    // answer has come.
    EXPECT_TRUE(shown.empty());
    s.harness.Step(5);  // the sign-in answers on a later frame
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], engine::GamesService::Screen::Leaderboards);
    ASSERT_TRUE(s.game->m_GameData.LoginChk);
    ASSERT_TRUE(s.Click(WindowIds::game_center_window, "Grid/Achievement"));  // signed in: at once
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1], engine::GamesService::Screen::Achievements);

    w->logout();
    EXPECT_FALSE(s.game->m_GameData.LoginChk);
    // The default of 1 makes sure that the 0 was stored by the logout.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::Login, 1), 0);
    EXPECT_FALSE(w->m_logout->ActiveSelf());
    engine::GamesService::Set(std::move(previous));
}

} // namespace

TEST(WindowTexts, ALanguageChangeReachesTheOpenWindowAtOnceAndTheClosedOneWhenItOpens)
{
    WindowTestScene s;
    // Loads the rate window in English and closes it again, so that it exists but is inactive
    // during the language change. Its later opening then has old texts to replace.
    s.windows->Open(WindowIds::rate_window);
    ASSERT_TRUE(s.Click(WindowIds::rate_window, "Exit"));
    s.Settle();
    ASSERT_FALSE(s.windows->IsActive(WindowIds::rate_window));
    s.windows->Open(WindowIds::notice_window);
    s.harness.Step(2);
    const std::string englishTitle = Text(s.Label(WindowIds::notice_window, "Ribbon/Title"));

    s.SetLanguage(Language::KO);
    // No frame passes between this call and the checks, so the open window has to update its texts
    // and font within the call itself.
    TextLocalization::ChangeCall.Raise();
    const TableDataManager& tables = TableDataManager::Instance();
    // Guards the next check: if both languages had the same title, an unchanged label would pass
    // it.
    EXPECT_NE(tables.GetLocalizeText(190), englishTitle);
    EXPECT_EQ(Text(s.Label(WindowIds::notice_window, "Ribbon/Title")), tables.GetLocalizeText(190));
    EXPECT_EQ(Text(s.Label(WindowIds::notice_window, "Ok/Label")), tables.GetLocalizeText(11));
    engine::Font* korean = s.Label(WindowIds::notice_window, "Ribbon/Title")->GetFont();
    EXPECT_EQ(korean, FontManager::Fonts[FontManager::FontName_Ko_Regular]);

    s.windows->Open(WindowIds::rate_window);
    s.harness.Step(2);
    EXPECT_EQ(Text(s.Label(WindowIds::rate_window, "Ribbon/Title")), tables.GetLocalizeText(5));
    EXPECT_EQ(Text(s.Label(WindowIds::rate_window, "Rate/Label")), tables.GetLocalizeText(7));
    EXPECT_EQ(s.Label(WindowIds::rate_window, "Rate/Label")->GetFont(), korean);
    // The font list and the change event are static, so English is put back the same way for
    // whatever runs next.
    s.SetLanguage(Language::EN);
    TextLocalization::ChangeCall.Raise();
}
