#include "tests/support/GameSceneHarness.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/core/StoreKeys.h"
#include "game/core/PlayerAssetManager.h"
#include "game/services/AdManager.h"
#include "game/services/ConsentForm.h"
#include "game/services/LocalAdNetwork.h"
#include "game/ui/Butterfly.h"
#include "game/ui/ButtonAniManager.h"
#include "game/ui/FitController.h"
#include "game/ui/HightController.h"
#include "game/ui/PlayAni.h"
#include "game/ui/WorldMapUI.h"
#include "game/ui/dailyrewardgoldani.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UI_Main.h"
#include "game/ui/UI_WorldMap.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/device/AppInfo.h"
#include "engine/render/Animator.h"
#include "engine/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

void ReturningPlayer(int cleared)
{
    SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, 1);
    SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, cleared);
    SecurityPlayerPrefs::Save();
}

// Runs the start-up to the world map.
void ToMap(GameSceneHarness& h)
{
    for (int f = 0; f < 120 && !h.game->StartProcessDone(); ++f)
        h.engine.Step();
    ASSERT_EQ(h.game->GetGameState(), GAMESTATE::WorldMap);
    h.FinishScroll();
}

// The internet is there while it lives; the advertisements then ask for consent on the title.
struct Online {
    Online() { engine::AppInfo::SetNetworkReachableOverride(true); }
    ~Online() { engine::AppInfo::SetNetworkReachableOverride(false); }
};

// The consent form of the game scene's advertisements, asked now.
ConsentForm* AskConsent(GameSceneHarness& h)
{
    AdManager::Instance()->Init();
    engine::Object* top = &UI_Main::Instance()->GetObject();
    while (top->Parent())
        top = top->Parent();
    LocalAdNetwork* network = top->GetComponentInChildren<LocalAdNetwork>(true);
    (void)h;
    return network ? network->Consent() : nullptr;
}

MenuManager* Menu()
{
    UI_WorldMap* map = UI_WorldMap::Instance();
    engine::Object* o = map ? map->GetObject().Find("deco_SideMenu") : nullptr;
    return o ? o->GetComponent<MenuManager>() : nullptr;
}

}  // namespace

// Tapping the menu button slides the first three buttons to 120, 240 and 360 in 0, 0.1 and
// 0.2 s; tapping it again brings them all back.
TEST(SideMenuTest, OpensInSteps)
{
    GameSceneHarness h(testing_support::ScratchFolder() / "menu");
    ReturningPlayer(3);
    h.Build();
    ToMap(h);
    MenuManager* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_GE(menu->m_OptionObjs.size(), 3u);
    h.Tap(*menu->GetObject().Find("deco_MenuButton"));
    ASSERT_TRUE(menu->isOpen);
    auto height = [&](int i) { return menu->m_OptionObjs[static_cast<std::size_t>(i)]->GetTransform().LocalPosition().y; };
    struct Moment {
        float at;
        float heights[3];
    };
    // Heights the three buttons have reached at least (each arrives at its own time).
    const Moment moments[] = {{0.0f, {120, 0, 0}}, {0.1f, {120, 240, 0}}, {0.2f, {120, 240, 360}}};
    float t = 0;
    for (const Moment& m : moments) {
        h.engine.Advance(m.at - t + 0.001f);
        t = m.at;
        for (int i = 0; i < 3; ++i)
            if (m.heights[i] > 0)
                EXPECT_NEAR(height(i), m.heights[i], 0.5f) << "button " << i << " at " << m.at;
            else
                EXPECT_LT(height(i), 120.0f * (i + 1) - 1) << "button " << i << " still on its way at " << m.at;
    }
    h.engine.Advance(1.0f);
    h.Tap(*menu->GetObject().Find("deco_MenuButton"));
    h.engine.Advance(1.0f);
    EXPECT_FALSE(menu->isOpen);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(height(i), 0, 0.01f);
}

// The music switch, tapped on the map: off stops the music at once and stores 0; on stores 1
// and starts the title music again.
TEST(SideMenuTest, MusicSwitch)
{
    GameSceneHarness h(testing_support::ScratchFolder() / "music");
    ReturningPlayer(3);
    h.Build();
    ToMap(h);
    h.engine.Advance(1.0f);
    MenuManager* menu = Menu();
    ASSERT_NE(menu, nullptr);
    SoundManager& sound = SoundManager::Instance();
    ASSERT_TRUE(sound.isBGM());
    ASSERT_TRUE(h.game->m_GameData.Bg_Snd);
    ASSERT_TRUE(sound.isBGMPlaying());
    engine::Object* music = menu->GetObject().Find("deco_Music");
    h.Tap(*menu->GetObject().Find("deco_MenuButton"));
    h.engine.Advance(1.0f);

    struct Case {
        bool on;
        int stored;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        h.Tap(*music);
        EXPECT_EQ(sound.isBGM(), c.on);
        if (!c.on)
            EXPECT_FALSE(sound.isBGMPlaying()) << "music stops at once when switched off";
        else {
            h.engine.Advance(1.0f);
            EXPECT_TRUE(sound.isBGMPlaying()) << "switched on, the title music plays again";
        }
        EXPECT_EQ(h.game->m_GameData.Bg_Snd, c.on);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::isBGM, -1), c.stored);
        EXPECT_EQ(music->Find("deco_MusicOff")->ActiveSelf(), !c.on);
        EXPECT_EQ(music->Find("deco_MusicOn")->ActiveSelf(), c.on);
    }
    engine::Object* effect = menu->GetObject().Find("deco_Effect");
    h.Tap(*effect);
    EXPECT_FALSE(sound.isEffect());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::isEffect, -1), 0);
    EXPECT_TRUE(effect->Find("deco_EffectOff")->ActiveSelf());
}

// The small components the screens carry do their part in the running scene: while the
// advertisements' consent is asked the start-up waits on the title, whose decorations come in
// turn; the interface root fits the phone's width; on the map the pin bobs, the menu button
// pops once, and the coin flight's last animation event counts the coins in.
TEST(PlacedComponentsTest, RunOnTheTitleAndTheMap)
{
    GameSceneHarness h(testing_support::ScratchFolder() / "placed");
    ReturningPlayer(3);
    std::optional<Online> online{std::in_place};
    h.Build();
    h.engine.Step();
    ConsentForm* consent = AskConsent(h);
    ASSERT_NE(consent, nullptr);
    ASSERT_TRUE(AdManager::Instance()->IsAskingConsent());
    engine::Object& title = UI_Main::Instance()->GetObject();
    EXPECT_TRUE(title.Find("deco_Rays")->ActiveSelf());
    EXPECT_FALSE(title.Find("deco_Caption")->ActiveSelf()) << "the caption comes 0.2 s after the rays";
    h.engine.Advance(0.25f);
    EXPECT_TRUE(title.Find("deco_RaysInner")->ActiveSelf());
    EXPECT_TRUE(title.Find("deco_Caption")->ActiveSelf());
    h.engine.Advance(2.0f);
    EXPECT_TRUE(title.ActiveInHierarchy()) << "no screen comes up under the consent form";
    EXPECT_FALSE(h.game->StartProcessDone());

    engine::UIRoot* root = engine::UIRoot::Find(title);
    ASSERT_NE(root, nullptr);
    ASSERT_NE(root->GetObject().GetComponent<FitController>(), nullptr);
    EXPECT_TRUE(root->FitWidth());
    EXPECT_FALSE(root->FitHeight());
    EXPECT_NE(title.Find("Bottom_Anchor")->GetComponent<HightController>(), nullptr);

    consent->Answer(false);
    online.reset();
    ToMap(h);
    h.engine.Advance(1.0f);
    engine::Object& map = UI_WorldMap::Instance()->GetObject();
    PlayAni* bob = map.GetComponentInChildren<PlayAni>(true);
    ASSERT_NE(bob, nullptr);
    engine::Object* pin = &bob->GetObject();
    EXPECT_TRUE(pin->GetComponent<engine::Animator>()->GetBool("Tip"));
    EXPECT_EQ(pin->GetComponent<PlayAni>()->m_Play, AniPlay::Tip);
    ButtonAniManager* button = Menu()->GetObject().Find("deco_MenuButton")->GetComponent<ButtonAniManager>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->button_pop) << "the pop's end event ran";
    EXPECT_FALSE(button->m_animator->GetBool("BUTTON_POP"));
    EXPECT_NE(Menu()->GetObject().GetComponent<HightController>(), nullptr);

    WorldMapUI* bar = map.GetComponentInChildren<WorldMapUI>(true);
    ASSERT_NE(bar, nullptr);
    const int before = PlayerAssetManager::Instance().GetCoin();
    bar->GoldSetting(50);
    engine::Object* coin = bar->m_coinAniSprite;
    ASSERT_NE(coin, nullptr);
    ASSERT_NE(coin->GetComponent<dailyrewardgoldani>(), nullptr);
    EXPECT_TRUE(coin->ActiveSelf());
    h.engine.Advance(0.7f);
    EXPECT_FALSE(coin->ActiveSelf()) << "the animation's end hid the coin";
    h.engine.Advance(2.0f);
    EXPECT_EQ(PlayerAssetManager::Instance().GetCoin(), before + 50);
}

// A first run asks for the advertisements' consent on the title and starts stage 1 only once
// it is answered, so the form never stands over a stage the player did not ask for.
TEST(FirstRunTest, TheConsentIsAnsweredOnTheTitleBeforeStageOne)
{
    GameSceneHarness h(testing_support::ScratchFolder() / "first");
    std::optional<Online> online{std::in_place};
    h.Build();
    h.engine.Step();
    ConsentForm* consent = AskConsent(h);
    ASSERT_NE(consent, nullptr);
    h.engine.Advance(3.0f);
    EXPECT_TRUE(UI_Main::Instance()->GetObject().ActiveInHierarchy());
    EXPECT_FALSE(h.match->m_CSD.has_value()) << "no stage under the consent form";
    EXPECT_TRUE(consent->GetObject().ActiveInHierarchy());
    consent->Answer(true);
    online.reset();
    for (int f = 0; f < 300 && !h.match->m_CSD; ++f)
        h.engine.Step();
    ASSERT_TRUE(h.match->m_CSD.has_value());
    EXPECT_EQ(h.match->m_StageIndex, 1);
    EXPECT_FALSE(consent->GetObject().ActiveInHierarchy());
}

struct ShotSize {
    int width, height;
};

class DecorationsScreenshot : public testing::TestWithParam<ShotSize> {};

// The title with its sky, rays, arched caption and butterfly, and the map with its side menu open.
TEST_P(DecorationsScreenshot, TitleAndMap)
{
    const ShotSize s = GetParam();
    const std::string tag = std::to_string(s.width) + "x" + std::to_string(s.height);
    GameSceneHarness h(testing_support::ScratchFolder() / tag, s.width, s.height, "en_US.UTF-8", true);
    ReturningPlayer(3);
    std::optional<Online> online{std::in_place};
    h.Build();
    h.engine.Step();
    // The title stays while the consent is asked; its decorations come in one after another.
    ConsentForm* consent = AskConsent(h);
    ASSERT_NE(consent, nullptr);
    // The butterfly rests 1 to 5 s before it comes in; this one is sent off at once.
    if (engine::Object* fly = UI_Main::Instance()->GetObject().Find("deco_Butterfly"))
        fly->GetComponent<Butterfly>()->Play(true);
    h.engine.Advance(0.3f);
    // Answered: the form goes at once, the title is still there for this frame.
    consent->Answer(false);
    online.reset();
    h.Save("deco_title_" + tag + ".png");
    ToMap(h);
    MenuManager* menu = Menu();
    ASSERT_NE(menu, nullptr);
    h.Tap(*menu->GetObject().Find("deco_MenuButton"));
    h.engine.Advance(1.0f);
    h.Save("deco_map_" + tag + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, DecorationsScreenshot, testing::Values(ShotSize{720, 1280}, ShotSize{1080, 2340}),
    [](const testing::TestParamInfo<ShotSize>& info) {
        return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });
