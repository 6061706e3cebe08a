#include "tests/game/ui/WindowTestScene.h"
#include "tests/support/FrameCapture.h"

#include "game/core/TableDataManager.h"
#include "game/services/GPGS_Manager.h"
#include "game/ui/CloudOverwritePrompt.h"
#include "game/ui/TwoButtonWindow.h"

#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct WayOut {
    const char* what;
    const char* button;  // none: the back key
    bool overwrite;
};

}  // namespace

// The prompt names the newer cloud copy; only OK overwrites it, every other way out keeps it,
// and the answer comes once however often the buttons are pressed.
TEST(CloudOverwritePrompt, OnlyOkOverwritesAndTheAnswerComesOnce)
{
    const WayOut ways[] = {
        {"OK", "Ok", true},
        {"cancel", "Cancel", false},
        {"the close cross", "Exit", false},
        {"the back key", nullptr, false},
    };
    for (const WayOut& way : ways) {
        SCOPED_TRACE(way.what);
        WindowTestScene s;
        s.harness.Advance(1.0f);
        s.SetLanguage(Language::EN);
        std::vector<bool> answers;
        CloudOverwritePrompt::Ask([&](bool overwrite) { answers.push_back(overwrite); });
        s.harness.Advance(0.3f);
        ASSERT_TRUE(s.windows->IsActive(WindowIds::two_button_window));
        auto* w = static_cast<TwoButtonWindow*>(s.windows->GetWindow(WindowIds::two_button_window));
        EXPECT_EQ(w->m_titleText->Text(), "Newer cloud save");
        EXPECT_NE(w->m_noticeText->Text().find("Replace it with this device's progress?"), std::string::npos);
        if (way.button)
            ASSERT_TRUE(s.Click(WindowIds::two_button_window, way.button));
        else
            s.harness.BackKey();
        s.Settle();
        EXPECT_FALSE(s.windows->IsActive(WindowIds::two_button_window));
        EXPECT_EQ(answers, std::vector<bool>{way.overwrite});
        // The same window opened again by someone else: its old actions answer no more.
        s.windows->Open(WindowIds::two_button_window);
        s.harness.BackKey();
        s.Settle();
        EXPECT_EQ(answers.size(), 1u);
    }
}

// The games service asks through the prompt once it is installed.
TEST(CloudOverwritePrompt, InstallsItselfAsTheGamesServicesQuestion)
{
    GPGS_Manager::AskOverwriteNewer = nullptr;
    CloudOverwritePrompt::Install();
    WindowTestScene s;
    ASSERT_TRUE(static_cast<bool>(GPGS_Manager::AskOverwriteNewer));
    bool answer = true;
    GPGS_Manager::AskOverwriteNewer([&](bool overwrite) { answer = overwrite; });
    s.harness.Advance(0.3f);
    EXPECT_TRUE(s.windows->IsActive(WindowIds::two_button_window));
    ASSERT_TRUE(s.Click(WindowIds::two_button_window, "Cancel"));
    EXPECT_FALSE(answer);
    GPGS_Manager::AskOverwriteNewer = nullptr;
}

class CloudOverwritePicture : public testing::TestWithParam<std::pair<Language, const char*>> {};

// The prompt in English and in Korean, to look at.
TEST_P(CloudOverwritePicture, OverTheScreen)
{
    const auto [language, code] = GetParam();
    WindowTestScene s(720, 1280, true);
    s.harness.Advance(1.0f);
    s.SetLanguage(language);
    CloudOverwritePrompt::Ask(nullptr);
    s.harness.Advance(0.3f);
    s.capture->Draw();
    s.capture->Save(std::string("cloud_overwrite_") + code + "_720x1280.png");
}

INSTANTIATE_TEST_SUITE_P(Languages, CloudOverwritePicture,
    testing::Values(std::pair{Language::EN, "en"}, std::pair{Language::KO, "ko"}),
    [](const testing::TestParamInfo<std::pair<Language, const char*>>& info) { return std::string(info.param.second); });
