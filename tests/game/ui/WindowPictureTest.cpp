/*
 * Opens prompt windows one at a time in a headless scene, draws each and saves the frame as a
 * picture. The parameterised test repeats four windows for two screen sizes and three languages,
 * while the plain test draws six other prompts in English at the tall size. Both follow the same
 * cycle: open, fill in the text, advance past the opening animation, draw, save, close, step one
 * frame.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/FrameCapture.h"

#include "game/ui/AgreementWindow.h"
#include "game/ui/BigNoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/WindowManager.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Shot {
    int width, height;
    Language language;
    // Becomes part of the picture's file name and of the test's name, so it must stay within
    // letters, digits and underscores. It is not derived from language, so the two have to be kept
    // in agreement by hand.
    const char* code;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Shot. A
// failing case then prints as "ko 1080x2340" instead of raw bytes.
void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.code << " " << shot.width << "x" << shot.height; }

// Opens one window at a time over an empty screen and saves it.
void SaveWindows(Shot size)
{
    WindowTestScene s(size.width, size.height, true);
    // Keeps the sizes from overwriting each other's pictures: the notice in English at 720 by 1280
    // is saved as window_notice_en_720x1280.png.
    const std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height);
    {
        const char* code = size.code;
        // Past the game's start-up, which sets the device's language once.
        s.harness.Advance(1.0f);
        s.SetLanguage(size.language);
        // Expects the window to be open and filled in already. It closes the window itself, so the
        // calls below can follow each other without cleaning up.
        auto shot = [&](WindowIds id, const std::string& name) {
            // Past the opening pop.
            s.harness.Advance(0.26f);
            s.capture->Draw();
            s.capture->Save("window_" + name + "_" + code + "_" + suffix + ".png");
            // The dimmer darkens the whole screen behind the window: a corner is dark.
            FrameCapture::Rgba corner = s.capture->Pixel(2, 2);
            EXPECT_LT(corner.r + corner.g + corner.b, 160) << name << " " << code;
            s.windows->Close(id);
            s.harness.Step();
        };
        if (NoticeWindow* notice = s.windows->Open<NoticeWindow>(WindowIds::notice_window))
            notice->notice_setting(BaseWindow::LocalText(199), nullptr);
        shot(WindowIds::notice_window, "notice");
        if (TwoButtonWindow* two = s.windows->Open<TwoButtonWindow>(WindowIds::two_button_window))
            two->SetUI(288, 289, 100, "gold_01", nullptr, nullptr);
        shot(WindowIds::two_button_window, "two_button");
        s.windows->Open(WindowIds::game_quit_window);
        shot(WindowIds::game_quit_window, "quit");
        s.windows->Open(WindowIds::agreement_window);
        shot(WindowIds::agreement_window, "agreement");
    }
}

class WindowPicture : public testing::TestWithParam<Shot> {};

TEST_P(WindowPicture, NoticeTwoButtonQuitAndAgreement) { SaveWindows(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Shots, WindowPicture,
    testing::Values(Shot{720, 1280, Language::EN, "en"}, Shot{720, 1280, Language::KO, "ko"},
        Shot{720, 1280, Language::AR, "ar"}, Shot{1080, 2340, Language::EN, "en"},
        Shot{1080, 2340, Language::KO, "ko"}, Shot{1080, 2340, Language::AR, "ar"}),
    [](const testing::TestParamInfo<Shot>& info) {
        // Test names have to be unique within the suite, and language plus size gives that, for
        // example "en_720x1280".
        return std::string(info.param.code) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

} // namespace

namespace {

// The other prompts, once, at the tall size.
TEST(WindowPicture, TheOtherPromptsInEnglish)
{
    WindowTestScene s(1080, 2340, true);
    s.SetLanguage(Language::EN);
    const std::pair<WindowIds, const char*> windows[] = {{WindowIds::rate_window, "rate"},
        {WindowIds::game_center_window, "game_center"}, {WindowIds::one_button_window, "one_button"},
        {WindowIds::shar_window, "share"}, {WindowIds::big_notice_window, "big_notice"},
        {WindowIds::privacy_policy_window, "privacy_policy"}};
    for (auto [id, name] : windows) {
        BaseWindow* window = s.windows->Open(id);
        // Ends the whole test at the first window that does not open, so the windows after it in
        // the list get no picture.
        ASSERT_NE(window, nullptr) << name;
        // The list only yields base pointers, so the casts pick out the windows that need content
        // from the test. The others are drawn just as they open.
        if (auto* one = dynamic_cast<OneButtonWindow*>(window))
            one->SetUIByCoinGet(250, nullptr);
        if (auto* big = dynamic_cast<BigNoticeWindow*>(window))
            big->notice_setting(BaseWindow::LocalText(151), nullptr);
        s.harness.Advance(0.26f);
        s.capture->Draw();
        s.capture->Save(std::string("window_") + name + "_en_1080x2340.png");
        s.windows->Close(id);
        s.harness.Step();
    }
}

} // namespace
