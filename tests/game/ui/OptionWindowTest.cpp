#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/FrameCapture.h"

#include "game/core/TableDataManager.h"
#include "game/core/TimeManager.h"
#include "game/ui/GameinfoWindow.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OptionWindow.h"

#include "engine/core/Object.h"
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
    TimeManager& time = s.harness.Create("Time").AddComponent<TimeManager>();
    s.harness.Step();
    auto* w = s.windows->Open<OptionWindow>(WindowIds::option_window);
    ASSERT_NE(w, nullptr);
    s.harness.Step(2);
    EXPECT_EQ(Text(s.Label(WindowIds::option_window, "Ribbon/Title")), "Settings");
    EXPECT_EQ(Text(s.Label(WindowIds::option_window, "Privacy/Label")), "Privacy Policy");
    EXPECT_EQ(Text(w->m_licenceLabel).rfind("ver- ", 0), 0u);
    ASSERT_NE(w->m_notification, nullptr);
    EXPECT_EQ(w->m_notification->ActiveSelf(), time.IsNotification());

    const bool before = time.IsNotification();
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Notification"));
    EXPECT_EQ(time.IsNotification(), !before);
    EXPECT_EQ(w->m_notification->ActiveSelf(), !before);

    ASSERT_TRUE(s.Click(WindowIds::option_window, "Privacy"));
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Terms"));
    ASSERT_TRUE(s.Click(WindowIds::option_window, "Support"));
    ASSERT_EQ(links.opener->Opened().size(), 3u);
    EXPECT_EQ(links.opener->Opened()[0], w->m_privacyUrl);
    EXPECT_EQ(links.opener->Opened()[1], w->m_termsUrl);
    const std::string mail = links.opener->Opened()[2];
    EXPECT_EQ(mail.rfind("mailto:" + w->m_supportAddress + "?subject=", 0), 0u) << mail;
    EXPECT_NE(mail.find("&body=Support%20Mail.%0AApp%20Version%3A%20"), std::string::npos) << mail;
    EXPECT_EQ(mail.find(' '), std::string::npos);
    EXPECT_EQ(mail.find('+'), std::string::npos);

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

TEST(GameinfoWindow, PagesThroughTheRulesAndTheLastNextCloses)
{
    WindowTestScene s;
    auto* w = s.windows->Open<GameinfoWindow>(WindowIds::game_info_window);
    ASSERT_NE(w, nullptr);
    s.harness.Step(2);
    ASSERT_EQ(w->m_infoPage.size(), 6u);
    const TableDataManager& tables = TableDataManager::Instance();
    for (int page = 0; page < 6; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(Text(w->m_nowPageLabel), std::to_string(page + 1) + "/6");
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(w->m_infoPage[i]->ActiveSelf(), i == page);
        const std::string path = "Pages/Page" + std::to_string(page + 1) + "/Label";
        EXPECT_EQ(Text(s.Label(WindowIds::game_info_window, path)),
            LabelTextSetter::Convert(tables.GetLocalizeText(25 + page), 440, 30));
        ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    }
    s.Settle();
    EXPECT_FALSE(s.windows->IsActive(WindowIds::game_info_window));
    // Opening again starts on the first page.
    s.windows->Open(WindowIds::game_info_window);
    EXPECT_EQ(w->nowpage, 0);
}

namespace {

struct Look {
    Language language;
    const char* code;
};

class SettingsPictures : public testing::TestWithParam<Look> {};

TEST_P(SettingsPictures, OptionLanguageAndTwoHowToPlayPages)
{
    const Look look = GetParam();
    WindowTestScene s(720, 1280, true);
    engine::Atlas::Register(engine::Atlas::LoadFolder(s.capture->Renderer().Handle(), "board",
        (std::filesystem::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal().string(),
        1280.0f / engine::UIRoot::kDesignHeight));
    // Past the game's start-up, which sets the device's language once.
    s.harness.Advance(1.0f);
    s.SetLanguage(look.language);
    auto shot = [&](const std::string& name) {
        s.harness.Advance(0.26f);
        ASSERT_EQ(TableDataManager::Instance().CurrentLanguage(), look.language);
        s.capture->Draw();
        s.capture->Save("settings_" + name + "_" + look.code + ".png");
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
    ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    ASSERT_TRUE(s.Click(WindowIds::game_info_window, "Next"));
    shot("howtoplay3");
    engine::Atlas::Unregister("board");
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsPictures,
    testing::Values(Look{Language::KO, "ko"}, Look{Language::JA, "ja"}, Look{Language::TH, "th"},
        Look{Language::HI, "hi"}, Look{Language::AR, "ar"}, Look{Language::RU, "ru"}),
    [](const testing::TestParamInfo<Look>& info) { return std::string(info.param.code); });

} // namespace
