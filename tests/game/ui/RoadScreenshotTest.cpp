#include "tests/support/GameSceneHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/ui/StageItemManager.h"
#include "game/ui/UI_Main.h"

#include "engine/ui/UISpringPanel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Screen {
    int width, height;
};
struct Tongue {
    const char* code;
    int number; // the stored language number
};

// A returning player's store: the language, the stages cleared with three stars each.
void Seed(int language, int cleared)
{
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, language);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, cleared);
    std::string stars;
    for (int i = 0; i < cleared; ++i)
        stars += static_cast<char>('1' + i % 3);
    SecurityPlayerPrefs::SetString(StoreKeys::BestStartData, stars);
    SecurityPlayerPrefs::Save();
}

} // namespace

struct ShotCase {
    Screen screen;
    Tongue tongue;
};

class RoadScreenshot : public testing::TestWithParam<ShotCase> {};

// The title while it loads and the world map at its top, at stage 150 and at its end.
TEST_P(RoadScreenshot, TitleAndWorldMap)
{
    const Screen screen = GetParam().screen;
    const Tongue tongue = GetParam().tongue;
    const std::string tag = std::string(tongue.code) + "_" + std::to_string(screen.width) + "x" +
                            std::to_string(screen.height);
    const std::filesystem::path scratch = testing_support::ScratchFolder();
    for (int cleared : {0, 149, 299}) {
        const auto folder = scratch / ("data" + std::to_string(cleared));
        std::filesystem::create_directories(folder);
        GameSceneHarness h(folder, screen.width, screen.height, "en_US.UTF-8", true);
        Seed(tongue.number, cleared);
        h.Build();
        // The title stands until the frame after the bar's last step.
        for (int f = 0; f < 60 && UI_Main::Instance()->m_Process < 4; ++f)
            h.engine.Step();
        if (cleared == 0)
            h.Save("title_" + tag + ".png");
        for (int f = 0; f < 10 && !h.game->StartProcessDone(); ++f)
            h.engine.Step();
        ASSERT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap) << tag;
        h.FinishScroll();
        ASSERT_NE(h.Button(cleared + 1), nullptr) << tag << " stage " << cleared + 1 << " not on screen";
        h.Save("map_" + tag + "_stage" + std::to_string(cleared + 1) + ".png");
    }
}

// A phone's usual and tall screens, in a left-to-right, a CJK and a right-to-left language.
INSTANTIATE_TEST_SUITE_P(Screens, RoadScreenshot,
    testing::Values(ShotCase{{720, 1280}, {"en", 1}}, ShotCase{{720, 1280}, {"ko", 0}}, ShotCase{{720, 1280}, {"ar", 6}},
        ShotCase{{1080, 2340}, {"en", 1}}, ShotCase{{1080, 2340}, {"ko", 0}}, ShotCase{{1080, 2340}, {"ar", 6}}),
    [](const testing::TestParamInfo<ShotCase>& info) {
        return std::string(info.param.tongue.code) + "_" + std::to_string(info.param.screen.width);
    });
