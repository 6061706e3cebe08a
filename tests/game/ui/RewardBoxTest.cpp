#include "tests/game/ui/StageRoundFixture.h"
#include "tests/support/FrameCapture.h"

#include "game/core/FreeBox.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/LocalAdNetwork.h"
#include "game/ui/BaseWindow.h"
#include "game/ui/RewardBox.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

RewardBox& Box(StageRound& r)
{
    RewardBox* box = r.Display().GetObject().GetComponentInChildren<RewardBox>(true);
    EXPECT_NE(box, nullptr);
    return *box;
}

bool Flying(RewardBox& box) { return box.m_RewardBoxObj && box.m_RewardBoxObj->ActiveSelf(); }

// The box will fly on this stage once its delay has passed.
void Arm(RewardBox& box, int delay)
{
    box.Count = 0;
    box.m_Time = 0;
    box.m_StartDelayTiem = delay;
}

// The internet is there while it lives.
struct Online {
    Online() { engine::AppInfo::SetNetworkReachableOverride(true); }
    ~Online() { engine::AppInfo::SetNetworkReachableOverride(false); }
};

// The stage's advertisement network has its consent and a rewarded video ready.
LocalAdNetwork* AdReady(StageRound& r)
{
    engine::Object* root = &r.Display().GetObject();
    while (root->Parent())
        root = root->Parent();
    LocalAdNetwork* network = root->GetComponentInChildren<LocalAdNetwork>(true);
    EXPECT_NE(network, nullptr);
    if (!network)
        return nullptr;
    AdManager::Instance()->Init();
    r.h.Step();
    if (network->Consent())
        network->Consent()->Answer(false);
    for (int f = 0; f < 600 && !AdManager::Instance()->IsAdRewardedReady(); ++f)
        r.h.Step();
    EXPECT_TRUE(AdManager::Instance()->IsAdRewardedReady());
    return network;
}

FreeBox Row(int type, const std::string& kind, int reward, int rate1)
{
    FreeBox row;
    row.type = type;
    row.kind = kind;
    row.reward = reward;
    row.rate1 = rate1;
    return row;
}

}  // namespace

// Weights 10, 0, 30: draws 0..9 take the first row, 10..39 the third; with no weight at all
// the last row; a booster's digits name it from 1.
TEST(RewardBoxDraw, RunningSumsPickTheRowAndDigitsNameTheBooster)
{
    std::vector<FreeBox> rows{Row(0, "gold_01", 100, 10), Row(1, "item_02", 1, 0), Row(2, "rbox_moves", 3, 30)};
    EXPECT_EQ(RewardBox::TotalWeight(rows, false), 40);
    for (int a = 0; a < 40; ++a)
        EXPECT_EQ(RewardBox::Pick(rows, false, a), &rows[a < 10 ? 0 : 2]) << a;
    EXPECT_EQ(rows[1].accumulateRate1, 10);
    EXPECT_EQ(rows[2].accumulateRate1, 40);
    std::vector<FreeBox> none{Row(0, "gold_01", 1, 0), Row(0, "gold_01", 2, 0)};
    EXPECT_EQ(RewardBox::Pick(none, false, 0), &none[1]);
    std::vector<FreeBox> empty;
    EXPECT_EQ(RewardBox::Pick(empty, false, 0), nullptr);

    const std::pair<const char*, int> kinds[] = {{"item_01", 0}, {"item_02", 1}, {"item_03", 2}, {"gold", -1}};
    for (const auto& [kind, index] : kinds)
        EXPECT_EQ(RewardBox::BoosterIndex(kind), index) << kind;
}

// Over many seeds: stage 22 never gets the box, stage 23 on about 7 % of starts; the rewards
// come as often as the table's weights say.
TEST(RewardBoxDraw, TheMomentAndTheRewardFollowTheOddsOverManySeeds)
{
    StageRound r(23);
    RewardBox& box = Box(r);
    constexpr int kStarts = 20000;
    for (int stage : {22, 23}) {
        r.Match().m_StageIndex = stage;
        int available = 0;
        for (int seed = 1; seed <= kStarts; ++seed) {
            box.m_random.Seed(static_cast<std::uint32_t>(seed));
            box.Init();
            available += box.Count < box.MaxCount ? 1 : 0;
            EXPECT_GE(box.m_StartDelayTiem, 30);
            EXPECT_LT(box.m_StartDelayTiem, 120);
        }
        if (stage == 22)
            EXPECT_EQ(available, 0);
        else
            EXPECT_NEAR(available / double(kStarts), 0.07, 0.01);
    }

    // The box draws from a stream of its own: the board's stream, and so what a seed plays, is untouched.
    engine::Random::Seed(99);
    const std::uint32_t next = engine::Random::Next();
    engine::Random::Seed(99);
    box.Init();
    box.PlayRewardBox(false);
    EXPECT_EQ(engine::Random::Next(), next);

    const std::vector<FreeBox> table = TableDataManager::Instance().m_FreeBoxlist;
    ASSERT_GE(table.size(), 2u);
    const int total = RewardBox::TotalWeight(table, false);
    std::map<int, int> drawn;
    for (int seed = 1; seed <= kStarts; ++seed) {
        box.m_random.Seed(static_cast<std::uint32_t>(seed * 7919));
        box.ChooseCurrentReward(false);
        ++drawn[box.m_CurrentReward.index];
    }
    for (const FreeBox& row : table)
        EXPECT_NEAR(drawn[row.index] / double(kStarts), row.rate1 / double(total), 0.015) << "row " << row.index;
}

// The delay counts only while the box may fly: a tutorial holds it, a move in progress holds
// the launch until the board rests; then the box crosses in three legs and is gone.
TEST(RewardBoxFlight, LaunchesOnlyBetweenMovesAndCrossesTheScreen)
{
    StageRound r(40);
    RewardBox& box = Box(r);
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    Arm(box, 2);

    // The scene's tutorial manager, or one of the test's own while the scene has none.
    TutorialManager* tutorial = TutorialManager::Instance();
    if (!tutorial)
        tutorial = &r.h.Create("Tutorial").AddComponent<TutorialManager>();
    tutorial->isTutorial = true;
    r.h.Advance(3.0f);
    EXPECT_FLOAT_EQ(box.m_Time, 0);
    tutorial->isTutorial = false;

    r.h.Advance(1.0f);
    EXPECT_FALSE(Flying(box));
    ASSERT_TRUE(r.PlayMove());
    for (int f = 0; f < 120 && r.Match().m_StepType == StepType::Wait; ++f)
        r.h.Step();
    ASSERT_NE(r.Match().m_StepType, StepType::Wait);
    box.m_Time = 2.5f;
    r.h.Step();
    EXPECT_FALSE(Flying(box));
    ASSERT_TRUE(r.Rest());
    r.h.Step();
    ASSERT_TRUE(Flying(box));
    EXPECT_EQ(box.Count, 1);
    EXPECT_EQ(box.m_StartDelayTiem, 2 + box.m_ExtensionDelayTiem);

    engine::Transform& carrier = box.m_ShaftObj->GetTransform();
    EXPECT_GT(carrier.LocalPosition().x, 600.0f);
    r.h.Advance(10.0f);
    EXPECT_NEAR(carrier.LocalPosition().x, 0.0f, 1.0f);
    r.h.Advance(12.0f);
    EXPECT_FALSE(Flying(box));
    EXPECT_FALSE(box.isPaly);
    EXPECT_LT(carrier.LocalPosition().x, -600.0f);
    // Once a stage: no second flight however long the stage goes on.
    r.h.Advance(10.0f);
    EXPECT_FALSE(Flying(box));
}

// Tapping the box offers its reward; closing leaves no second flight; watching the
// advertisement grants the row through the wallet, stored at once.
TEST(RewardBoxOffer, TheWatchedAdvertisementGrantsTheRowAndClosingGrantsNothing)
{
    struct Case {
        FreeBox row;
        bool watch, early;
        int coins, booster1, moves;
        bool ready = true;
    };
    const Case cases[] = {
        {Row(0, "gold_01", 100, 1), true, false, 100, 0, 0},
        {Row(1, "item_02", 2, 1), true, false, 0, 2, 0},
        {Row(2, "rbox_moves", 3, 1), true, false, 0, 0, 3},
        // Closed before its end: the advertisement earned nothing.
        {Row(0, "gold_01", 100, 1), true, true, 0, 0, 0},
        {Row(0, "gold_01", 100, 1), false, false, 0, 0, 0},
        // No advertisement to show: the notice says so and nothing is granted.
        {Row(0, "gold_01", 100, 1), false, false, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        // Without the internet no advertisement loads.
        std::optional<Online> online;
        if (c.ready)
            online.emplace();
        StageRound r(23);
        RewardBox& box = Box(r);
        PlayerAssetManager& wallet = PlayerAssetManager::Instance();
        wallet.UpdateCoin(0, false);
        wallet.UpdateItem(1, 0);
        LocalAdNetwork* network = c.ready ? AdReady(r) : nullptr;
        ASSERT_TRUE(network || !c.ready);
        r.h.Advance(3.2f);
        ASSERT_TRUE(r.Rest());
        TableDataManager::Instance().m_FreeBoxlist = {c.row};
        Arm(box, 0);
        r.h.Step(2);
        ASSERT_TRUE(Flying(box));
        r.h.Advance(8.0f);
        const int movesBefore = r.Match().m_CSD->limit_Move;

        box.m_RewardBoxObj->GetComponent<engine::UIButton>()->Click();
        ASSERT_TRUE(r.WaitForWindow(WindowIds::two_button_window, 1));
        EXPECT_FALSE(Flying(box));
        EXPECT_EQ(r.OpenWindow(WindowIds::two_button_window)->GetObject().Find("Count")->GetComponent<engine::UILabel>()->Text(),
            "+" + std::to_string(c.row.reward));
        ASSERT_TRUE(r.Click(WindowIds::two_button_window, c.watch || !c.ready ? "Ok" : "Cancel"));
        EXPECT_EQ(box.isPaly, !c.ready);
        EXPECT_EQ(r.Windows().IsActive(WindowIds::notice_window), !c.ready);
        r.h.Step(3);
        if (c.watch) {
            AdOverlay* overlay = network->Overlay();
            ASSERT_NE(overlay, nullptr);
            r.h.Advance(c.early ? 1.0f : 16.0f);
            if (c.early)
                overlay->m_close->GetComponent<engine::UIButton>()->Click();
            else
                overlay->PressClose();
            r.h.Advance(1.0f);
        }
        if (c.watch && !c.early) {
            EXPECT_TRUE(r.WaitForWindow(WindowIds::one_button_window, 5)) << c.row.kind;
        }
        r.h.Advance(3.0f);

        EXPECT_EQ(wallet.GetCoin(), c.coins) << c.row.kind;
        EXPECT_EQ(wallet.GetItemCount(1), c.booster1) << c.row.kind;
        EXPECT_EQ(r.Match().m_CSD->limit_Move - movesBefore, c.moves) << c.row.kind;
        // The store holds the grant already.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::MyGold, -1), c.coins) << c.row.kind;
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::MyItem + "1", -1), c.booster1) << c.row.kind;
        r.h.Advance(25.0f);
        EXPECT_FALSE(Flying(box));
    }
}

struct ShotSize {
    int width, height;
};

class RewardBoxPicture : public testing::TestWithParam<ShotSize> {};

// The box in the middle of its flight over a stage.
TEST_P(RewardBoxPicture, InFlightOverTheStage)
{
    const auto [width, height] = GetParam();
    const fs::path art = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();
    const float scale = static_cast<float>(height) / 1136.0f;
    StageRound r(23, width, height, 12345, Language::EN, [&art, scale](FrameCapture& capture) {
        std::vector<std::string> names;
        for (const char* atlas : {"ui", "board", "effect", "background"}) {
            engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), atlas, (art / atlas).string(), scale));
            names.emplace_back(atlas);
        }
        return names;
    });
    RewardBox& box = Box(r);
    r.h.Advance(3.2f);
    ASSERT_TRUE(r.Rest());
    Arm(box, 0);
    r.h.Step(2);
    r.h.Advance(5.0f);
    ASSERT_TRUE(Flying(box));
    r.capture->Draw();
    r.capture->Save("rbox_in_flight_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, RewardBoxPicture, testing::Values(ShotSize{720, 1280}, ShotSize{1080, 2340}),
    [](const testing::TestParamInfo<ShotSize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });
