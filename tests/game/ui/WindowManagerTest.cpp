/*
 * Exercises the window manager: the stack and its depths, the dimmer, popup sounds, open and close
 * actions, the back key and the return from the background. An opened window goes on top, ten
 * above the previous top, and the dimmer sits one below it. Close plays a clip before the window
 * goes, so most tests call Settle before looking at the result, while CloseAll takes effect at
 * once. Stack lists the windows now open with their depths, and Asked those requested so far. The
 * table-driven tests build a new scene for each row, so no window or flag carries over from one
 * row to the next.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "game/core/GameManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/BackBaseWindow.h"
#include "game/ui/Banner.h"
#include "game/ui/Child.h"
#include "game/ui/Parent.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/TutorialManager.h"

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Runs a script of window operations, one word each: "+notice" opens, "-notice" closes
// through the window (with its close animation), "back" presses the back key, "all" closes
// every window. Short names: notice, one, two, quit, rate.
void RunScript(WindowTestScene& s, const std::string& script)
{
    // Any name not listed, "rate" included, gives the rate window.
    auto id = [](const std::string& name) {
        if (name == "notice") return WindowIds::notice_window;
        if (name == "one") return WindowIds::one_button_window;
        if (name == "two") return WindowIds::two_button_window;
        if (name == "quit") return WindowIds::game_quit_window;
        return WindowIds::rate_window;
    };
    std::istringstream words(script);
    for (std::string word; words >> word;) {
        // substr(1) cuts the sign off the name. The last branch handles "-name" and does nothing
        // if that window was never loaded, because GetWindow does not load it.
        if (word == "back")
            s.harness.BackKey();
        else if (word == "all")
            s.windows->CloseAll();
        else if (word[0] == '+')
            s.windows->Open(id(word.substr(1)));
        else if (BaseWindow* window = s.windows->GetWindow(id(word.substr(1))))
            window->Close();
        // Each operation is finished before the next word starts, so a close clip cannot overlap
        // the following open.
        s.Settle();
    }
}

// Puts a single space between the parts and none at the ends. An empty list gives an empty string,
// which is how the tables below write "no windows".
std::string Joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        out += (out.empty() ? "" : " ") + p;
    return out;
}

TEST(WindowStack, OpenCloseAndBackKeepDepthsAndTheDimmerUnderTheTopWindow)
{
    struct Case {
        const char* script;
        const char* stack;  // bottom first, with depths
        int dimmerDepth;    // -1: the dimmer is hidden
    };
    // A new depth is the top window's depth plus 10, not a count of windows. In "+notice +one
    // +notice", notice moves from 10 to 20 + 10 = 30 and one stays at 20. In "+notice +one -notice
    // +two", one keeps its 20, so two gets 30. Reopening the window already on top does not raise
    // it, and an emptied stack starts again at 10.
    const Case cases[] = {
        {"+notice", "notice_window:10", 9},
        {"+notice +one", "notice_window:10 one_button_window:20", 19},
        {"+notice +one +notice", "one_button_window:20 notice_window:30", 29},
        {"+notice +notice", "notice_window:10", 9},
        {"+notice +one -one", "notice_window:10", 9},
        {"+notice +one -notice", "one_button_window:20", 19},
        {"+notice +one -notice +two", "one_button_window:20 two_button_window:30", 29},
        {"+notice -notice", "", -1},
        {"+notice +one back", "notice_window:10", 9},
        {"+notice +one back back", "", -1},
        {"+notice +quit +rate all", "", -1},
        {"+notice +one all +two", "two_button_window:10", 9},
    };
    for (const Case& c : cases) {
        WindowTestScene s;
        RunScript(s, c.script);
        EXPECT_EQ(Joined(s.Stack()), c.stack) << c.script;
        engine::UIPanel* dimmer = s.BackgroundPanel();
        ASSERT_NE(dimmer, nullptr);
        EXPECT_EQ(s.BackgroundShown(), c.dimmerDepth >= 0) << c.script;
        if (c.dimmerDepth >= 0) {
            EXPECT_EQ(dimmer->Depth(), c.dimmerDepth) << c.script;
            // The top window's own panel and its widgets moved with its depth.
            const BackBaseWindow* top = s.windows->BackWindows().back();
            EXPECT_EQ(top->GetObject().GetComponent<engine::UIPanel>()->Depth(), top->Depth) << c.script;
        } else {
            // When it is hidden, the dimmer goes back to a resting depth of 10 with its sorting
            // order off, whatever the last window's depth was.
            EXPECT_EQ(dimmer->Depth(), 10) << c.script;
            EXPECT_FALSE(dimmer->UseSortingOrder()) << c.script;
        }
        // Only the stacked windows are shown.
        for (WindowIds id : {WindowIds::notice_window, WindowIds::one_button_window, WindowIds::two_button_window,
                 WindowIds::game_quit_window, WindowIds::rate_window}) {
            BaseWindow* w = s.windows->GetWindow(id);
            // A closed window stays loaded, so a non-null pointer does not mean that it is open.
            // The search by name works because none of these five names is contained in another.
            // The null test comes first, as the name is read through the pointer.
            bool stacked = w && std::string(c.stack).find(w->GetObject().Name()) != std::string::npos;
            EXPECT_EQ(s.windows->IsActive(id), stacked) << c.script << " " << engine::EnumName(id).value_or("?");
        }
    }
}

TEST(WindowStack, WidgetDepthsShiftWithTheWindowAndReopeningLoadsNothing)
{
    WindowTestScene s;
    NoticeWindow* first = s.windows->Open<NoticeWindow>(WindowIds::notice_window);
    ASSERT_NE(first, nullptr);
    engine::UIWidget* frame = first->GetObject().Find("Frame")->GetComponent<engine::UIWidget>();
    engine::UIWidget* exit = first->GetObject().Find("Exit")->GetComponent<engine::UIWidget>();
    EXPECT_EQ(frame->Depth(), 10);
    EXPECT_EQ(exit->Depth() - frame->Depth(), 9);  // the order inside the window holds
    s.windows->Open(WindowIds::one_button_window);
    // The same pointer comes back: the open window is raised, not loaded a second time. With the
    // one-button window at 20 it lands on 30, so each widget shifts by 20, the frame from 10 to 30
    // and the exit button from 19 to 39.
    EXPECT_EQ(s.windows->Open<NoticeWindow>(WindowIds::notice_window), first);
    EXPECT_EQ(frame->Depth(), 30);
    EXPECT_EQ(exit->Depth(), 39);
    // The window lives under the window root, named after its id, kept while closed.
    EXPECT_EQ(first->GetObject().Parent(), s.windows->m_windowRoot);
    EXPECT_EQ(first->GetObject().Name(), "notice_window");
    s.windows->CloseAll();
    EXPECT_EQ(s.windows->GetWindow(WindowIds::notice_window), first);
    EXPECT_FALSE(s.windows->IsActive(WindowIds::notice_window));
}

TEST(WindowStack, PopupSoundsOnOpeningExceptUnderAnAdvertisementAndOnEveryClose)
{
    WindowTestScene s;
    // The sound manager plays a clip once a frame, so each step gets its own.
    s.windows->Open(WindowIds::notice_window);
    EXPECT_EQ(s.Popups(), 1);
    s.harness.Step();
    s.windows->adShowing = true;
    s.windows->Open(WindowIds::one_button_window);
    EXPECT_EQ(s.Popups(), 1);
    s.harness.Step();
    // The advertisement flag is still set here, so the count going to 2 shows that closing sounds
    // regardless of it.
    s.windows->Close(WindowIds::one_button_window);
    EXPECT_EQ(s.Popups(), 2);
    s.harness.Step();
    s.windows->adShowing = false;
    // The notice window is still open, so there is something to close and the count stays at 2 all
    // the same.
    s.windows->CloseAll();  // silent
    EXPECT_EQ(s.Popups(), 2);
}

TEST(WindowStack, AMissingTemplateGivesNoneAndChangesNothing)
{
    WindowTestScene s;
    s.windows->Open(WindowIds::notice_window);
    s.harness.Step();
    // Taken after the first opening, so that the check below counts just the sounds made by the
    // calls in between.
    const int popups = s.Popups();
    EXPECT_EQ(s.windows->Open(WindowIds::end), nullptr);
    EXPECT_EQ(s.windows->Open<OneButtonWindow>(WindowIds::notice_window), nullptr);  // open, but no such class
    EXPECT_EQ(s.windows->GetWindow(WindowIds::end), nullptr);
    EXPECT_FALSE(s.windows->IsActive(WindowIds::end));
    s.windows->Close(WindowIds::end);
    s.windows->Close(static_cast<BaseWindow*>(nullptr));
    EXPECT_EQ(Joined(s.Stack()), "notice_window:10");
    // The typed open raised the notice window before its class was found not to match, so a null
    // result there does not mean that nothing happened. The calls with the end id or a null window
    // make no sound and leave the stack alone.
    EXPECT_EQ(s.Popups(), popups + 1);  // only the notice's second opening sounded
    EXPECT_TRUE(s.BackgroundShown());
    // The caller goes on: the next window opens as usual.
    EXPECT_NE(s.windows->Open(WindowIds::two_button_window), nullptr);
}

TEST(WindowActions, TheCloseActionRunsOnceWhenTheWindowIsDeactivated)
{
    WindowTestScene s;
    int opened = 0, closed = 0;
    // GetWindow only looks up windows that were loaded before, so it gives null until the first
    // Open.
    BaseWindow* notice = s.windows->GetWindow(WindowIds::notice_window);
    EXPECT_EQ(notice, nullptr);
    notice = s.windows->Open(WindowIds::notice_window);
    ASSERT_NE(notice, nullptr);
    notice->CloseCall = [&] { ++closed; };
    notice->Close();
    // The close clip plays first; the action waits for the window to go.
    EXPECT_TRUE(s.windows->IsActive(WindowIds::notice_window));
    // The window is already closing, so this press must neither finish the close early nor make
    // the action run twice.
    notice->Close();  // a second press while it closes
    EXPECT_EQ(closed, 0);
    s.Settle();
    EXPECT_FALSE(s.windows->IsActive(WindowIds::notice_window));
    EXPECT_EQ(closed, 1);
    notice->OpenCall = [&] { ++opened; };
    s.windows->Open(WindowIds::notice_window);
    // OpenCall belongs to the activation of the window and not to the Open request, so the second
    // request leaves the count at 1.
    s.windows->Open(WindowIds::notice_window);  // already open: no second activation
    EXPECT_EQ(opened, 1);
    s.windows->Close(notice);
    s.Settle();
    EXPECT_EQ(closed, 1);  // cleared after it ran
    // CloseAll at a stage start runs every pending action.
    s.windows->Open(WindowIds::notice_window)->CloseCall = [&] { ++closed; };
    // Adds 10 where the other action adds 1, so the total tells which of them ran: 1 from before,
    // plus 1, plus 10 makes 12. Nothing settles after CloseAll, so both must have run inside that
    // call.
    s.windows->Open(WindowIds::rate_window)->CloseCall = [&] { closed += 10; };
    s.windows->CloseAll();
    EXPECT_EQ(closed, 12);
}

TEST(WindowActions, LeavingAWindowShowsADueInterstitialAndThenRunsTheNextStepOnce)
{
    // The next step has to run exactly once whether or not an interstitial is due. The two rounds
    // differ only in the number of interstitials shown.
    for (bool due : {false, true}) {
        WindowTestScene s;
        s.windows->interstitialDue = due;
        int next = 0;
        BaseWindow* rate = s.windows->Open(WindowIds::rate_window);
        ASSERT_NE(rate, nullptr);
        rate->CloseThen([&] { ++next; });
        EXPECT_EQ(next, 0) << due;  // after the close clip
        s.Settle();
        EXPECT_EQ(next, 1) << due;
        EXPECT_EQ(s.windows->interstitials, due ? 1 : 0);
        EXPECT_FALSE(s.windows->IsActive(WindowIds::rate_window)) << due;
        // The window is opened and closed once more to show that the step was forgotten after it
        // ran.
        s.windows->Open(WindowIds::rate_window);
        s.windows->CloseAll();
        EXPECT_EQ(next, 1) << due;
    }
}

TEST(WindowActions, AWindowWhoseCloseClipCannotPlayClosesAtOnce)
{
    WindowTestScene s;
    // Put together by hand instead of opened from a template, which allows a Child without the
    // Animator that its close clip needs.
    engine::Object& object = s.harness.Create("plain", s.windows->m_windowRoot);
    BaseWindow& window = object.AddComponent<BackBaseWindow>();
    object.AddComponent<Child>();  // no animator to play its clip
    s.harness.Step();
    int closed = 0;
    window.CloseCall = [&] { ++closed; };
    window.Close();
    // There is no Settle before this check. With nothing to play the clip, its end would never
    // come, so the window has to go within the Close call.
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST(WindowActions, EachCloseAnimationEndsWithItsClipsEvent)
{
    // Pairs an animator controller with the component that drives the close animation. Banner and
    // Child share a controller, while Parent has its own.
    struct Case {
        const char* controller;
        std::function<void(engine::Object&)> add;
    };
    const Case cases[] = {
        {"ui/window", [](engine::Object& o) { o.AddComponent<Banner>(); }},
        {"ui/window", [](engine::Object& o) { o.AddComponent<Child>(); }},
        {"ui/window_parent", [](engine::Object& o) { o.AddComponent<Parent>(); }},
    };
    for (const Case& c : cases) {
        WindowTestScene s;
        engine::Object& object = s.harness.Create("animated", s.windows->m_windowRoot);
        object.AddComponent<engine::Animator>().SetController(c.controller);
        BaseWindow& window = object.AddComponent<BackBaseWindow>();
        c.add(object);
        s.harness.Advance(0.3f);
        int closed = 0;
        window.CloseCall = [&] { ++closed; };
        window.Close();
        s.harness.Step(2);
        EXPECT_TRUE(object.ActiveSelf()) << c.controller;  // the clip plays first
        s.Settle();
        EXPECT_FALSE(object.ActiveSelf()) << c.controller;
        // A count of 1 also rules out that the end of the clip reports the close more than once.
        EXPECT_EQ(closed, 1) << c.controller;
    }
}

// One situation in which the back key is pressed with no window open. On the title and the map the
// step, switching and state fields hold resting values, and only the screen decides.
struct BackCase {
    const char* name;
    GAMESTATE screen;
    StepType step;
    bool switching;
    MatchState state;
    const char* asked;  // the window the back key asks for, or ""
};

TEST(BackKey, WithNoWindowItAsksToQuitOnTitleAndMapAndPausesAStageOnlyAtRest)
{
    // A stage counts as at rest when its step is Wait and no swap is running, and losing either
    // one makes the key do nothing. The end of a stage is decided apart from that: a cleared stage
    // still gets the pause window, a failed one gets none.
    const BackCase cases[] = {
        {"title", GAMESTATE::Main, StepType::Wait, false, MatchState::Playing, "game_quit_window"},
        {"map", GAMESTATE::WorldMap, StepType::Wait, false, MatchState::Playing, "game_quit_window"},
        {"stage at rest", GAMESTATE::ThreeMatch, StepType::Wait, false, MatchState::Playing, "pause_window"},
        {"stage during a swap", GAMESTATE::ThreeMatch, StepType::Wait, true, MatchState::Playing, ""},
        {"stage while falling", GAMESTATE::ThreeMatch, StepType::Matching, false, MatchState::Playing, ""},
        {"stage cleared", GAMESTATE::ThreeMatch, StepType::Clear, false, MatchState::GameClear, "pause_window"},
        {"stage failed", GAMESTATE::ThreeMatch, StepType::Fail, false, MatchState::GameFail, ""},
    };
    for (const BackCase& c : cases) {
        WindowTestScene s;
        MatchManager& match = s.AddMatch();
        s.game->SetGameState(c.screen);
        match.m_StepType = c.step;
        match.isSwitching = c.switching;
        match.m_MatchState = c.state;
        s.harness.BackKey();
        // Read straight after the key press, since the request is recorded when it is made and
        // needs no settling.
        EXPECT_EQ(Joined(s.Asked()), c.asked) << c.name;
        EXPECT_FALSE(engine::Device::IsQuitRequested()) << c.name;
    }
}

TEST(BackKey, ClosesOnlyTheTopWindowAndQuitsOnlyFromTheQuitWindow)
{
    WindowTestScene s;
    s.windows->Open(WindowIds::rate_window);
    s.windows->Open(WindowIds::notice_window);
    s.harness.BackKey();
    s.Settle();
    // The press closed the notice window alone. The rate window keeps its depth of 10 and needs a
    // press of its own.
    EXPECT_EQ(Joined(s.Stack()), "rate_window:10");
    s.harness.BackKey();
    s.Settle();
    EXPECT_EQ(Joined(s.Stack()), "");
    // With nothing open the map asks first; the back key then keeps playing.
    s.harness.BackKey();
    s.Settle();
    EXPECT_EQ(Joined(s.Stack()), "game_quit_window:10");
    // On the quit window the back key means "stay": it closes the window and requests nothing.
    // Only the Quit button, pressed further down after one more opening, asks the device to quit.
    s.harness.BackKey();
    s.Settle();
    EXPECT_EQ(Joined(s.Stack()), "");
    EXPECT_FALSE(engine::Device::IsQuitRequested());
    s.harness.BackKey();
    s.Settle();
    ASSERT_TRUE(s.Click(WindowIds::game_quit_window, "Quit"));
    EXPECT_TRUE(engine::Device::IsQuitRequested());
    // Cleared because the request outlives the scene and would reach the next test.
    engine::Device::ClearQuit();
}

TEST(BackKey, ATutorialIsSkippedFirstBlockedInputIgnoresItAndGoneWindowsAreDropped)
{
    WindowTestScene s;
    s.windows->Open(WindowIds::rate_window);
    s.windows->Open(WindowIds::notice_window);
    s.tutorial->isTutorial = true;
    // This press is used up by ending the tutorial, so both windows stay open.
    s.harness.BackKey();
    EXPECT_FALSE(s.tutorial->isTutorial);
    EXPECT_EQ(Joined(s.Stack()), "rate_window:10 notice_window:20");

    // The lock sits in the shared input object, so it has to be released below before the next
    // press can count.
    engine::Input::Get().SetTouchLock(true);
    s.harness.BackKey();
    s.Settle();
    EXPECT_EQ(Joined(s.Stack()), "rate_window:10 notice_window:20");
    engine::Input::Get().SetTouchLock(false);

    // A window switched off behind the manager's back is dropped; the next one down answers.
    s.windows->GetWindow(WindowIds::notice_window)->GetObject().SetActive(false);
    s.harness.BackKey();
    s.Settle();
    // One press emptied the stack: the inactive notice window was dropped without using the press
    // up, and the rate window under it was closed.
    EXPECT_EQ(Joined(s.Stack()), "");
    EXPECT_FALSE(s.BackgroundShown());
    // The two requests are the openings at the start of the test, so the emptied stack did not
    // bring up the quit window as well.
    EXPECT_TRUE(s.Asked().size() == 2);  // nothing more was opened
}

// One return to the app: the screen and match state, four flags that may hold the pause window or
// the interstitial back, and then the window and the number of interstitials expected.
struct ReturnCase {
    const char* name;
    GAMESTATE screen;
    MatchState state;
    bool tutorial, adShowing, purchasing, interstitialDue;
    const char* asked;
    int interstitials;
};

TEST(ReturnFromBackground, PausesAStageInPlayAfterADueInterstitialAndNothingElse)
{
    // A stage is paused only while its state is Playing and no tutorial, advertisement or purchase
    // is running. A due interstitial comes before that pause, and on the map it is shown without
    // one. In bonus time, or with an advertisement or purchase running, it is held back even
    // though it is due.
    const ReturnCase cases[] = {
        {"stage in play", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, false, false, "pause_window", 0},
        {"stage, interstitial due", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, false, true, "pause_window", 1},
        {"bonus time", GAMESTATE::ThreeMatch, MatchState::BonusTime, false, false, false, true, "", 0},
        {"cleared", GAMESTATE::ThreeMatch, MatchState::GameClear, false, false, false, false, "", 0},
        {"failed", GAMESTATE::ThreeMatch, MatchState::GameFail, false, false, false, false, "", 0},
        {"tutorial", GAMESTATE::ThreeMatch, MatchState::Playing, true, false, false, false, "", 0},
        {"advertisement showing", GAMESTATE::ThreeMatch, MatchState::Playing, false, true, false, true, "", 0},
        {"purchase running", GAMESTATE::ThreeMatch, MatchState::Playing, false, false, true, true, "", 0},
        {"map, interstitial due", GAMESTATE::WorldMap, MatchState::Playing, false, false, false, true, "", 1},
        {"title", GAMESTATE::Main, MatchState::Playing, false, false, false, false, "", 0},
    };
    for (const ReturnCase& c : cases) {
        WindowTestScene s;
        MatchManager& match = s.AddMatch();
        s.game->SetGameState(c.screen);
        match.m_MatchState = c.state;
        s.tutorial->isTutorial = c.tutorial;
        s.windows->adShowing = c.adShowing;
        s.windows->setNotAd = c.purchasing;
        s.windows->interstitialDue = c.interstitialDue;
        // A resume with no pause before it must be ignored. If it showed an interstitial here, the
        // rows that expect one could end with two.
        s.harness.AppPause(false);  // not away before: nothing
        EXPECT_TRUE(s.Asked().empty()) << c.name;
        s.harness.AppPause(true);
        s.harness.AppPause(false);
        EXPECT_EQ(Joined(s.Asked()), c.asked) << c.name;
        EXPECT_EQ(s.windows->interstitials, c.interstitials) << c.name;
    }
}

} // namespace
