/*
 * Plays stage 1 headlessly and saves pictures of it at its main moments, at two screen sizes and
 * in several languages. Each test builds a StageRound from the current Screen and hands it a
 * callback that loads the art through the round's FrameCapture. It then steps the game to a chosen
 * moment and calls Shoot, which draws, saves the file and checks one pixel. No picture is compared
 * with a stored one, so the checks catch a stage that fails to reach a moment or a black top bar,
 * and the look itself is left to the eye.
 */
#include "tests/game/ui/StageRoundFixture.h"
#include "tests/support/FrameCapture.h"

#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The tag goes into both the file names and the test names, and GoogleTest accepts only letters,
// digits and underscores there.
struct Screen {
    int width, height;
    Language language;
    const char* tag;
};

class StageScreenshot : public ::testing::TestWithParam<Screen> {
protected:
    // Draws the scene now and saves it as NAME_TAG_WxH.png.
    void Shoot(StageRound& r, FrameCapture& capture, const std::string& name)
    {
        const Screen& s = GetParam();
        capture.Draw();
        // For example "stage_start" with the tag "en" at 720 by 1280 becomes
        // stage_start_en_720x1280.png.
        capture.Save(name + "_" + s.tag + "_" + std::to_string(s.width) + "x" + std::to_string(s.height) + ".png");
        // Something besides the clear colour was drawn at the top bar and the middle of the screen.
        const FrameCapture::Rgba top = capture.Pixel(s.width / 2, s.height / 40);
        // At 720 by 1280 the point is (360, 32). One channel above zero is enough to pass, and a
        // failure here still lets the test take its remaining pictures.
        EXPECT_FALSE(top.r == 0 && top.g == 0 && top.b == 0) << name;
        (void)r;
    }

    // The game's own art, rasterised for this screen.
    std::vector<std::string> LoadArt(FrameCapture& capture)
    {
        const Screen& s = GetParam();
        const fs::path art = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();
        // Only the height counts: 1280 gives about 1.13 and 2340 about 2.06.
        const float scale = static_cast<float>(s.height) / 1136.0f;
        for (const char* atlas : {"ui", "board", "effect", "background"}) {
            engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), atlas, (art / atlas).string(), scale));
        }
        // These names must match the atlases registered in the loop above.
        return {"ui", "board", "effect", "background"};
    }
};

// Start with the goals window, mid-play with captions, the pause window, bonus time and the
// three-star result.
TEST_P(StageScreenshot, AClearFromStartToResult)
{
    const Screen& s = GetParam();
    StageRound r(1, s.width, s.height, 12345, s.language, [this](FrameCapture& c) { return LoadArt(c); });
    FrameCapture& capture = *r.capture;
    r.h.Step(20);
    Shoot(r, capture, "stage_start");

    // The goals window closes by itself after 3 s, so this gets past it without a tap.
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    ASSERT_TRUE(r.PlayMove());
    r.h.Step(28);
    // The caption is asked for by hand, so the picture has one whatever the move matched.
    r.Display().ComboText(5);
    r.h.Step(8);
    Shoot(r, capture, "stage_mid_play");

    ASSERT_TRUE(r.Rest());
    r.Windows().Open(WindowIds::pause_window);
    r.h.Step(2);
    Shoot(r, capture, "stage_pause");
    r.Windows().Close(WindowIds::pause_window);

    // Every star in reach, so the result shows three.
    r.Match().m_CSD->scoreStar2 = 1;
    r.Match().m_CSD->scoreStar3 = 1;
    bool bonus = false;
    // The score is left to real moves, at most 40 of them; a round that ends any other way stops
    // the loop and fails the assertion below.
    for (int move = 0; move < 40 && !bonus && r.Match().m_MatchState == MatchState::Playing; ++move) {
        ASSERT_TRUE(r.PlayMove());
        for (int f = 0; f < 1800; ++f) {
            const MatchManager& m = r.Match();
            // Bonus time has to be tested first: it is also a state other than Playing, so the
            // next check would leave the loop without setting the flag.
            if (m.m_MatchState == MatchState::BonusTime) {
                bonus = true;
                break;
            }
            // Waiting with no swap under way means the board can take the next move.
            if (m.m_MatchState != MatchState::Playing || (m.m_StepType == StepType::Wait && !m.isSwitching))
                break;
            r.h.Step();
        }
    }
    ASSERT_TRUE(bonus);
    // The stage-clear banner first, then the bonus-time banner while the moves turn into pieces.
    auto banner = [&r] {
        // A banner counts only while its object is active, not merely present under the panel.
        engine::Object* fx = r.Display().m_objPanel;
        for (std::size_t i = 0; i < fx->ChildCount(); ++i)
            if (fx->Child(i)->ActiveSelf() && fx->Child(i)->Name() == "ingame_bonus_time")
                return true;
        return false;
    };
    for (int f = 0; f < 600 && !banner(); ++f)
        r.h.Step();
    ASSERT_TRUE(banner());
    r.h.Step(20);
    Shoot(r, capture, "stage_bonus_time");
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_result_window));
    // Leaves time for the coin count-up to finish before the picture.
    r.h.Advance(4.0f);
    Shoot(r, capture, "stage_result");
}

// The low-moves warning and the continue window.
TEST_P(StageScreenshot, RunningOutOfMoves)
{
    const Screen& s = GetParam();
    StageRound r(1, s.width, s.height, 777, s.language, [this](FrameCapture& c) { return LoadArt(c); });
    FrameCapture& capture = *r.capture;
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    r.Match().m_CSD->limit_Move = 6;
    r.Missions().MoveLimitInit();
    ASSERT_TRUE(r.PlayMove(true));
    r.h.Step(24);
    Shoot(r, capture, "stage_low_moves");
    while (r.Match().m_MatchState == MatchState::Playing) {
        ASSERT_TRUE(r.Rest());
        // Settling the board can itself end play, and then no further move may be asked for.
        if (r.Match().m_MatchState != MatchState::Playing)
            break;
        ASSERT_TRUE(r.PlayMove(true));
        r.h.Step();
    }
    ASSERT_TRUE(r.WaitForWindow(WindowIds::game_continue_window));
    r.h.Step(10);
    Shoot(r, capture, "stage_continue");
}

// Two sizes in two languages run each test above four times.
INSTANTIATE_TEST_SUITE_P(Screens, StageScreenshot,
    ::testing::Values(Screen{720, 1280, Language::EN, "en"}, Screen{1080, 2340, Language::EN, "en"},
        Screen{720, 1280, Language::AR, "ar"}, Screen{1080, 2340, Language::AR, "ar"}),
    [](const ::testing::TestParamInfo<Screen>& info) {
        return std::string(info.param.tag) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

// The stage display with a window open over it, in the languages of every script the game writes.
class StageLanguagePicture : public StageScreenshot {};

// The derived fixture keeps the long tests of StageScreenshot from running for every language
// listed below.
TEST_P(StageLanguagePicture, GoalsAndPauseOverTheStage)
{
    const Screen& s = GetParam();
    StageRound r(1, s.width, s.height, 12345, s.language, [this](FrameCapture& c) { return LoadArt(c); });
    FrameCapture& capture = *r.capture;
    // The goals window of the stage's start, past its opening.
    r.h.Step(20);
    ASSERT_NE(r.OpenWindow(WindowIds::mission_window), nullptr);
    Shoot(r, capture, "stage_goals");
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    r.Windows().Open(WindowIds::pause_window);
    // About 18 steps, for the window to get through its opening.
    r.h.Advance(0.3f);
    Shoot(r, capture, "stage_pause");
}

INSTANTIATE_TEST_SUITE_P(Languages, StageLanguagePicture,
    ::testing::Values(Screen{720, 1280, Language::KO, "ko"}, Screen{1080, 2340, Language::KO, "ko"},
        Screen{720, 1280, Language::JA, "ja"}, Screen{1080, 2340, Language::JA, "ja"},
        Screen{720, 1280, Language::TH, "th"}, Screen{1080, 2340, Language::TH, "th"},
        Screen{720, 1280, Language::HI, "hi"}, Screen{1080, 2340, Language::HI, "hi"},
        Screen{720, 1280, Language::AR, "ar"}, Screen{1080, 2340, Language::AR, "ar"},
        Screen{720, 1280, Language::RU, "ru"}, Screen{1080, 2340, Language::RU, "ru"}),
    [](const ::testing::TestParamInfo<Screen>& info) {
        return std::string(info.param.tag) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });

} // namespace
