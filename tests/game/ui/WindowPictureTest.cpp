#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/FrameCapture.h"

#include "game/ui/AgreementWindow.h"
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
    const char* code;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.code << " " << shot.width << "x" << shot.height; }

// Opens one window at a time over an empty screen and saves it.
void SaveWindows(Shot size)
{
    WindowTestScene s(size.width, size.height, true);
    const std::string suffix = std::to_string(size.width) + "x" + std::to_string(size.height);
    {
        const char* code = size.code;
        s.SetLanguage(size.language);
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
        return std::string(info.param.code) + "_" + std::to_string(info.param.width) + "x" +
               std::to_string(info.param.height);
    });

} // namespace
