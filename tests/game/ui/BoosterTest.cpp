#include "tests/game/ui/StageRoundFixture.h"
#include "tests/support/RecordingEventLog.h"
#include "tests/support/ScratchFolder.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/PoolHandle.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/services/AdManager.h"
#include "game/services/AdOverlay.h"
#include "game/services/ConsentForm.h"
#include "game/services/LocalAdNetwork.h"
#include "game/ui/ItemBuyWindow.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/NoticeWindow.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/TwoButtonWindow.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Aim = UI_ThreeMatch::CashItem;

// Stage 63: holes in the four corners and at (4,4), bread blocks (a panel, no piece) at (0,6),
// (1,7), (5,7) and (1,8); it has no tutorial pages in the way.
constexpr int kStage = 63;

// Boosters unlocked, three of each, unless a case says otherwise.
std::function<void()> Store(std::array<int, 3> counts = {3, 3, 3}, std::array<bool, 3> covers = {false, false, false})
{
    return [counts, covers] {
        for (int i = 0; i < 3; ++i) {
            SecurityPlayerPrefs::SetInt(StoreKeys::MyItem + std::to_string(i), counts[static_cast<std::size_t>(i)]);
            SecurityPlayerPrefs::SetBool(StoreKeys::ItemCovers + std::to_string(i), covers[static_cast<std::size_t>(i)]);
        }
    };
}

// Plays past the goals window; the stage's tutorial page, whose dimming holds the board and the
// buttons, is skipped.
void Start(StageRound& r)
{
    r.h.Advance(3.2f);
    if (TutorialManager* tutorial = TutorialManager::Instance(); tutorial && tutorial->isTutorial)
        tutorial->OnClick_Skip();
    ASSERT_TRUE(r.Rest());
}

// The player's fingers on the stage screen: booster buttons and board cells by where they are drawn.
struct Player {
    StageRound& r;

    void Button(int n)
    {
        engine::Object* b = r.Display().GetObject().Find("Bottom/C_Item" + std::to_string(n + 1));
        r.h.Tap(b->GetTransform().Position(), GameManager::Instance()->m_uICamera);
    }
    void Cell(int x, int y) { r.h.Tap(r.Match().GetBoard(x, y)->GetBoardPos(), GameManager::Instance()->m_matchCamera); }
    int Stored(int n) const { return r.Stored(StoreKeys::MyItem + std::to_string(n)); }
    bool Blocked() const { return r.Display().m_Block->ActiveSelf(); }
    // Plays until the board rests and the display's booster tasks have ended.
    void Settle()
    {
        // Lightning's strikes land a second after its bolt.
        r.h.Advance(2.5f);
        ASSERT_TRUE(r.Rest());
    }
};

// A piece as it was handed out; pieces are pooled, so only the hand-out tells a new one apart.
struct Seen {
    PoolHandle handle;
    // The piece was taken back since (it burst), whatever now stands in its place.
    bool Gone() const
    {
        if (!handle)
            return false;
        engine::Object* o = handle.Get();
        return !o || !o->ActiveSelf() || !(ObjectPool::Instance()->HandleOf(*o) == handle);
    }
};

Seen See(Item* piece) { return {piece ? ObjectPool::Instance()->HandleOf(piece->GetObject()) : PoolHandle{}}; }

struct Before {
    Seen piece;
    Panel* bread;
    std::vector<Seen> sameColour;
    Seen rowEnd;
    Seen columnEnd;
};

Before Look(StageRound& r, int x, int y)
{
    MatchManager& m = r.Match();
    Board* cell = m.GetBoard(x, y);
    Before b{See(cell->m_item), cell->GetPanel(PanelType::Bread_Block), {}, See(m.GetBoard(8, y)->m_item),
        See(m.GetBoard(x, 0)->m_item)};
    if (cell->m_item)
        for (Board* c : m.m_ListBoard)
            if (c->m_item && c->m_item->m_Color == cell->m_item->m_Color)
                b.sameColour.push_back(See(c->m_item));
    return b;
}

// The device is online for the advertisements while it lives.
struct NetworkUp {
    NetworkUp() { engine::AppInfo::SetNetworkReachableOverride(true); }
    ~NetworkUp() { engine::AppInfo::SetNetworkReachableOverride(std::nullopt); }
};

// Answers the advertisements' consent and waits until a rewarded video is ready; its network.
LocalAdNetwork* ReadyRewarded(StageRound& r)
{
    AdManager* ads = AdManager::Instance();
    auto* network = ads ? ads->GetObject().GetComponentInChildren<LocalAdNetwork>() : nullptr;
    if (!network)
        return nullptr;
    if (network->m_rewardedVideoAd_Id.empty())
        network->m_rewardedVideoAd_Id = "stage-test-rewarded";
    ads->Init();
    r.h.Step(3);
    if (network->Consent())
        network->Consent()->Answer(false);
    for (int f = 0; f < 600 && !ads->IsAdRewardedReady(); ++f) {
        if (f % 60 == 0)
            ads->LoadRewardedVideo();
        r.h.Step();
    }
    return ads->IsAdRewardedReady() ? network : nullptr;
}

} // namespace

// Every road through a booster by real taps on the drawn buttons and cells; the wallet is read
// back from the player's store file.
TEST(Booster, ByTouchOnTheStageScreen)
{
    enum class Expect { PieceGone, BreadGone, ColourGone, RowAndColumnGone, Unchanged };
    struct Case {
        const char* what;
        std::array<int, 3> counts;
        std::array<bool, 3> covers;
        std::function<void(Player&)> play;
        int booster;    // the booster whose count is checked
        bool spent;     // one less on disk
        Aim aimed; // still aimed afterwards
        bool buyWindow;
        int x, y;       // the cell looked at
        Expect board;
    };
    const std::vector<Case> cases = {
        {"hammer on a piece", {3, 3, 3}, {}, [](Player& p) { p.Button(0); p.Cell(4, 2); }, 0, true, Aim::None, false, 4, 2,
            Expect::PieceGone},
        {"bomb on a piece fires its row and column", {3, 3, 3}, {}, [](Player& p) { p.Button(1); p.Cell(4, 2); }, 1, true,
            Aim::None, false, 4, 2, Expect::RowAndColumnGone},
        {"lightning on a piece strikes its colour", {3, 3, 3}, {}, [](Player& p) { p.Button(2); p.Cell(4, 2); }, 2, true,
            Aim::None, false, 4, 2, Expect::ColourGone},
        {"hammer on a bread panel", {3, 3, 3}, {}, [](Player& p) { p.Button(0); p.Cell(5, 7); }, 0, true, Aim::None,
            false, 5, 7, Expect::BreadGone},
        {"lightning on a panel without a piece is refused", {3, 3, 3}, {}, [](Player& p) { p.Button(2); p.Cell(5, 7); }, 2,
            false, Aim::Lightning, false, 5, 7, Expect::Unchanged},
        {"hammer on an empty corner is refused", {3, 3, 3}, {}, [](Player& p) { p.Button(0); p.Cell(0, 0); }, 0, false,
            Aim::Hammer, false, 1, 0, Expect::Unchanged},
        {"the button again cancels", {3, 3, 3}, {}, [](Player& p) { p.Button(1); p.Button(1); p.Cell(4, 2); }, 1, false,
            Aim::None, false, 4, 2, Expect::Unchanged},
        {"another button switches", {3, 3, 3}, {}, [](Player& p) { p.Button(1); p.Button(0); p.Cell(4, 2); }, 1, false,
            Aim::None, false, 4, 2, Expect::PieceGone},
        {"none left opens the purchase and keeps the aim", {3, 0, 3}, {}, [](Player& p) { p.Button(0); p.Button(1); }, 1,
            false, Aim::Hammer, true, 4, 2, Expect::Unchanged},
        {"a locked booster cannot be aimed", {3, 3, 3}, {false, false, true}, [](Player& p) { p.Button(2); p.Cell(4, 2); }, 2,
            false, Aim::None, false, 4, 2, Expect::Unchanged},
        {"while the board moves the buttons are refused", {3, 3, 3}, {},
            [](Player& p) {
                p.Button(0);
                p.Cell(6, 2);
                for (int f = 0; f < 180 && p.r.Match().m_StepType == StepType::Wait; ++f)
                    p.r.h.Step();
                ASSERT_NE(p.r.Match().m_StepType, StepType::Wait);
                p.Button(1);
                EXPECT_FALSE(p.Blocked());
                p.Cell(4, 2);
            },
            1, false, Aim::None, false, 4, 2, Expect::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store(c.counts, c.covers));
        Player p{r};
        Start(r);
        const int before = p.Stored(c.booster);
        const Before look = Look(r, c.x, c.y);
        c.play(p);
        if (::testing::Test::HasFatalFailure())
            return;
        const bool buy = r.Windows().IsActive(WindowIds::item_buy_window);
        EXPECT_EQ(buy, c.buyWindow);
        if (buy) {
            EXPECT_EQ(r.Windows().GetWindow<ItemBuyWindow>(WindowIds::item_buy_window)->m_itemkind, c.booster);
            EXPECT_EQ(r.Match().m_TouchState, TouchState::NotTouch) << "the board waits behind the window";
            r.Windows().Close(WindowIds::item_buy_window);
            r.h.Step(30);
        } else {
            p.Settle();
        }
        EXPECT_EQ(p.Stored(c.booster), before - (c.spent ? 1 : 0));
        EXPECT_EQ(PlayerAssetManager::Instance().GetItemCount(c.booster), before - (c.spent ? 1 : 0));
        EXPECT_EQ(r.Display().SelectCashItem, c.aimed);
        EXPECT_EQ(p.Blocked(), c.aimed != Aim::None);
        EXPECT_EQ(r.Match().m_TouchState, c.aimed != Aim::None ? TouchState::CashItemUse : TouchState::Switching);
        EXPECT_EQ(r.Display().m_cashUseCnt[static_cast<std::size_t>(c.booster)], c.spent ? 1 : 0);
        Board* cell = r.Match().GetBoard(c.x, c.y);
        switch (c.board) {
        case Expect::PieceGone:
            EXPECT_TRUE(look.piece.Gone());
            break;
        case Expect::BreadGone:
            ASSERT_NE(look.bread, nullptr);
            EXPECT_EQ(cell->GetPanel(PanelType::Bread_Block), nullptr);
            break;
        case Expect::ColourGone:
            ASSERT_GT(look.sameColour.size(), 3u);
            for (const Seen& piece : look.sameColour)
                EXPECT_TRUE(piece.Gone());
            break;
        case Expect::RowAndColumnGone:
            EXPECT_TRUE(look.piece.Gone());
            EXPECT_TRUE(look.rowEnd.Gone());
            EXPECT_TRUE(look.columnEnd.Gone());
            break;
        case Expect::Unchanged:
            EXPECT_FALSE(look.piece.Gone());
            EXPECT_EQ(cell->GetPanel(PanelType::Bread_Block), look.bread);
            break;
        }
    }
}

// The count shown drops at the tap, the wallet pays when the blow lands and the use is counted
// once the animation has played; the raised button goes back under the blocker.
TEST(Booster, TheCountDropsAtOnceAndIsPaidAtTheBlow)
{
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store());
    Player p{r};
    Start(r);
    engine::Object* button = r.Display().GetObject().Find("Bottom/C_Item1");
    auto* back = button->GetComponent<engine::UIWidget>();
    const int depth = back->Depth();
    p.Button(0);
    EXPECT_GT(back->Depth(), 1000) << "drawn over the blocker while aimed";
    p.Cell(4, 2);
    EXPECT_EQ(back->Depth(), depth);
    EXPECT_EQ(r.DisplayText("Bottom/C_Item1/Count"), "2");
    EXPECT_EQ(p.Stored(0), 3) << "nothing is paid before the blow";
    EXPECT_EQ(r.Display().m_cashUseCnt[0], 0);
    r.h.Advance(0.6f);
    EXPECT_EQ(p.Stored(0), 2);
    EXPECT_EQ(r.DisplayText("Bottom/C_Item1/Count"), "2");
    EXPECT_EQ(r.Display().m_cashUseCnt[0], 0) << "the swing still plays";
    r.h.Advance(0.6f);
    EXPECT_EQ(r.Display().m_cashUseCnt[0], 1);
}

// Lightning whose piece became a colourless rainbow while the bolt came down finds nothing to
// strike: the count shown comes back, nothing is paid and no use is counted.
TEST(Booster, ABlowOnACellThatChangedCostsNothing)
{
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store());
    Player p{r};
    Start(r);
    p.Button(2);
    p.Cell(4, 2);
    EXPECT_EQ(r.DisplayText("Bottom/C_Item3/Count"), "2");
    r.Match().GetBoard(4, 2)->GenItem(ItemType::Rainbow, ColorType::None, false, false);
    r.h.Advance(1.5f);
    EXPECT_EQ(p.Stored(2), 3);
    EXPECT_EQ(r.DisplayText("Bottom/C_Item3/Count"), "3");
    EXPECT_EQ(r.Display().m_cashUseCnt[2], 0);
    ASSERT_NE(r.Match().GetBoard(4, 2)->m_item, nullptr);
    EXPECT_EQ(r.Match().GetBoard(4, 2)->m_item->m_ItemType, ItemType::Rainbow);
}

// The last hammer, once on its way to the board, cannot be aimed a second time.
TEST(Booster, TheLastOneOnItsWayCannotBeAimedAgain)
{
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store({1, 3, 3}));
    Player p{r};
    Start(r);
    p.Button(0);
    p.Cell(4, 2);
    ASSERT_EQ(r.Match().m_StepType, StepType::Wait) << "the swing is still in the air";
    p.Button(0);
    EXPECT_EQ(r.Display().SelectCashItem, Aim::None);
    EXPECT_TRUE(r.Windows().IsActive(WindowIds::item_buy_window));
    EXPECT_TRUE(r.Display().m_cashItemPlus[0]->ActiveSelf());
    r.Windows().Close(WindowIds::item_buy_window);
    r.h.Advance(2.0f);
    EXPECT_EQ(p.Stored(0), 0);
    EXPECT_EQ(r.Display().m_cashUseCnt[0], 1);
}

// The stage's end reports each booster kind used, with how often.
TEST(Booster, TheStageEndReportsTheUses)
{
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store());
    Player p{r};
    Start(r);
    for (int booster : {0, 2, 0}) {
        p.Button(booster);
        p.Cell(4, 1);
        p.Settle();
    }
    auto owned = std::make_unique<RecordingEventLog>();
    RecordingEventLog* log = owned.get();
    std::unique_ptr<engine::EventLog> previous = engine::EventLog::Set(std::move(owned));
    r.Match().SetMatchState(MatchState::GameClear);
    std::vector<std::string> uses;
    for (const std::string& line : log->Lines("analytics"))
        if (line.rfind("Item_Use", 0) == 0)
            uses.push_back(line);
    engine::EventLog::Set(std::move(previous));
    EXPECT_EQ(uses, (std::vector<std::string>{R"(Item_Use {"Stage":63,"CashItem_H":2})", R"(Item_Use {"Stage":63,"CashItem_L":1})"}));
}

// An aim or a blow that never lands costs nothing: leaving the stage or starting it again while
// aiming, or while the animation plays.
TEST(Booster, LeavingTheStageCostsNothing)
{
    struct Case {
        const char* what;
        bool midAnimation;
        bool restart;
    };
    for (const Case& c : {Case{"leave while aiming", false, false}, Case{"leave mid animation", true, false},
             Case{"restart while aiming", false, true}, Case{"restart mid animation", true, true}}) {
        SCOPED_TRACE(c.what);
        StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store());
        Player p{r};
        Start(r);
        p.Button(2);
        if (c.midAnimation)
            p.Cell(4, 2);
        if (c.restart)
            r.Match().StartGame();
        else
            GameManager::Instance()->SetGameState(GAMESTATE::WorldMap);
        r.h.Advance(2.0f);
        EXPECT_EQ(r.Display().m_cashUseCnt[2], 0);
        EXPECT_EQ(p.Stored(2), 3);
        EXPECT_EQ(PlayerAssetManager::Instance().GetItemCount(2), 3);
        EXPECT_EQ(r.Display().SelectCashItem, Aim::None);
        EXPECT_FALSE(p.Blocked());
    }
}

// The slots follow the wallet: a purchase refreshes the slot, a tutorial's unlock shows it.
TEST(Booster, SlotsFollowTheWalletAndTheUnlock)
{
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, Store({3, 0, 3}, {false, false, true}));
    Player p{r};
    Start(r);
    UI_ThreeMatch& d = r.Display();
    EXPECT_TRUE(d.m_cashItemPlus[1]->ActiveSelf());
    EXPECT_FALSE(d.m_cashItemLabels[1]->GetObject().ActiveSelf());
    EXPECT_FALSE(d.m_cashItemPlus[2]->ActiveSelf()) << "a locked slot shows neither";
    EXPECT_FALSE(d.m_cashItemLabels[2]->GetObject().ActiveSelf());
    p.Button(1);
    ASSERT_TRUE(r.Windows().IsActive(WindowIds::item_buy_window));
    PlayerAssetManager::Instance().AddCoin(10000, false);
    r.Windows().GetWindow(WindowIds::item_buy_window)->OnButton("itembuy");
    r.h.Advance(0.6f);
    EXPECT_EQ(p.Stored(1), 4);
    EXPECT_FALSE(d.m_cashItemPlus[1]->ActiveSelf());
    EXPECT_EQ(r.DisplayText("Bottom/C_Item2/Count"), "4");
    d.TutorialCashItemInit(2);
    EXPECT_FALSE(d.m_cashItemCovers[2]->ActiveSelf());
    EXPECT_EQ(r.DisplayText("Bottom/C_Item3/Count"), "3");
    // The bought booster can be aimed at once.
    p.Button(1);
    EXPECT_EQ(d.SelectCashItem, Aim::Bomb);
}

// The advertisement piece: no video gives the notice, a watched one the reward dialog whose OK
// flies the offered piece onto the board.
TEST(Booster, TheAdvertisementPlacesTheOfferedPiece)
{
    EXPECT_EQ(UI_ThreeMatch::AdRewardSpriteName(0), "Mission_L");
    EXPECT_EQ(UI_ThreeMatch::AdRewardSpriteName(1), "Mission_L");
    EXPECT_EQ(UI_ThreeMatch::AdRewardSpriteName(4), "item_rainbow");
    EXPECT_EQ(UI_ThreeMatch::AdRewardSpriteName(5), "");

    NetworkUp up;
    // A returning player who answered the advertisements' consent before.
    struct OwnDataFolder {
        ~OwnDataFolder() { engine::Device::ResetDataFolder(); }
    } own;
    const auto answered = [] {
        Store()();
        const std::filesystem::path data = testing_support::TestOutputFolder() / "data";
        std::filesystem::create_directories(data);
        engine::Device::SetDataFolder(data);
        std::ofstream(data / LocalAdNetwork::StateFileName()) << R"({"consent":"non_personalised"})";
    };
    StageRound r(kStage, 720, 1280, 4242, Language::EN, {}, answered);
    Start(r);
    UI_ThreeMatch& d = r.Display();
    AdManager* ads = AdManager::Instance();
    ASSERT_NE(ads, nullptr);
    LocalAdNetwork* network = ReadyRewarded(r);
    ASSERT_NE(network, nullptr);
    network->behaviour.rewardedSeconds = 2;
    d.SetAdBtn();
    ASSERT_TRUE(d.m_adBtn->GetObject().ActiveSelf());
    d.m_adRewardItem = 3;
    r.h.Tap(d.m_adBtn->GetTransform().Position(), GameManager::Instance()->m_uICamera);
    auto* offer = r.Windows().GetWindow<TwoButtonWindow>(WindowIds::two_button_window);
    ASSERT_TRUE(r.Windows().IsActive(WindowIds::two_button_window));
    EXPECT_EQ(offer->m_imageSprite->AtlasName(), "board");
    EXPECT_EQ(offer->m_imageSprite->SpriteName(), "Mission_B");
    // No further video loads after this one.
    network->behaviour.failLoad[LocalAdNetwork::Rewarded] = true;
    offer->OnButton("OnOKClickButton");
    r.h.Step(3);
    ASSERT_TRUE(network && network->Overlay() && network->Overlay()->IsPlaying());
    r.h.Advance(2.1f);
    network->Overlay()->PressClose();
    ASSERT_TRUE(r.WaitForWindow(WindowIds::one_button_window, 5));
    EXPECT_FALSE(d.m_adBtn->GetObject().ActiveSelf()) << "one piece a stage";
    auto* got = r.Windows().GetWindow<OneButtonWindow>(WindowIds::one_button_window);
    EXPECT_EQ(got->m_imageSprite->AtlasName(), "board");
    EXPECT_EQ(got->m_imageSprite->SpriteName(), "Mission_B");
    auto bombs = [&r] {
        int n = 0;
        for (Board* b : r.Match().m_ListBoard)
            n += b->m_item && b->m_item->m_ItemType == ItemType::Bomb;
        return n;
    };
    const int before = bombs();
    got->OnButton("OnOKClickButton");
    r.h.Advance(1.2f);
    EXPECT_EQ(bombs(), before + 1);
    // Nothing to watch now: the notice, and no offer.
    r.Windows().CloseAll();
    r.h.Step(30);
    ASSERT_FALSE(ads->IsAdRewardedReady());
    d.AdClick();
    r.h.Step(2);
    ASSERT_TRUE(r.Windows().IsActive(WindowIds::notice_window));
    const engine::UILabel* said = r.Windows().GetWindow<NoticeWindow>(WindowIds::notice_window)->m_noticeTxt;
    EXPECT_EQ(said->Text(), LabelTextSetter::Convert(BaseWindow::LocalText(199), said->Width(), said->FontSize()));
    EXPECT_FALSE(r.Windows().IsActive(WindowIds::two_button_window));
    // The other windows keep their own pictures.
    got = r.Windows().Open<OneButtonWindow>(WindowIds::one_button_window);
    got->SetUI(18, 252, 1, "gold_01", nullptr);
    EXPECT_EQ(got->m_imageSprite->AtlasName(), "ui");
}

namespace {

struct Screen {
    int width, height;
};

class BoosterScreenshot : public ::testing::TestWithParam<Screen> {
protected:
    std::string Name(const std::string& what) const
    {
        return what + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + ".png";
    }
    static std::vector<std::string> LoadArt(FrameCapture& capture, int height)
    {
        namespace fs = std::filesystem;
        const fs::path art = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();
        const float scale = static_cast<float>(height) / 1136.0f;
        for (const char* atlas : {"ui", "board", "effect", "background"})
            engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), atlas, (art / atlas).string(), scale));
        return {"ui", "board", "effect", "background"};
    }
};

} // namespace

// A booster being aimed, then each booster's animation caught mid-play over its cell (the hammer
// next to the right edge, where it swings from the other side).
TEST_P(BoosterScreenshot, AimedAndEachAnimation)
{
    const Screen s = GetParam();
    // Labels as the game shows them, written breaks included.
    LabelTextSetter::Install();
    StageRound r(kStage, s.width, s.height, 4242, Language::EN,
        [&s](FrameCapture& c) { return LoadArt(c, s.height); }, Store());
    FrameCapture& capture = *r.capture;
    Player p{r};
    Start(r);
    p.Button(1);
    r.h.Step(20);
    capture.Draw();
    capture.Save(Name("booster_aimed"));
    // The blocker dims the bars; the aimed button is drawn over it.
    const GameManager& game = *GameManager::Instance();
    engine::Object* bomb = r.Display().GetObject().Find("Bottom/C_Item2");
    engine::Object* hammer = r.Display().GetObject().Find("Bottom/C_Item1");
    const engine::Vec2 at = r.h.ToScreen(bomb->GetTransform().Position(), game.m_uICamera);
    const engine::Vec2 dim = r.h.ToScreen(hammer->GetTransform().Position(), game.m_uICamera);
    const FrameCapture::Rgba lit = capture.Pixel(static_cast<int>(at.x), static_cast<int>(at.y) + s.height / 40);
    const FrameCapture::Rgba dimmed = capture.Pixel(static_cast<int>(dim.x), static_cast<int>(dim.y) + s.height / 40);
    EXPECT_GT(lit.r + lit.g + lit.b, dimmed.r + dimmed.g + dimmed.b + 60);

    // The offer of the advertisement piece with the offered piece's picture.
    p.Button(1);
    ASSERT_TRUE(r.Rest());
    NetworkUp up;
    ASSERT_NE(ReadyRewarded(r), nullptr);
    r.Display().SetAdBtn();
    r.Display().m_adRewardItem = 4;
    r.h.Step(2);
    r.h.Tap(r.Display().m_adBtn->GetTransform().Position(), game.m_uICamera);
    ASSERT_TRUE(r.Windows().IsActive(WindowIds::two_button_window));
    r.h.Step(30);
    capture.Draw();
    capture.Save(Name("booster_ad_offer"));
    r.Windows().CloseAll();
    r.h.Step(30);

    struct Shot {
        int booster, x, y;
        float after;
        const char* name;
    };
    // More bread to clear than the boosters and their cascades can reach, so the stage goes on.
    for (auto* goals : {&r.Missions().List_MsInfo_PC, &r.Missions().List_MsInfo_UI})
        for (MissionInfo& goal : *goals)
            goal.count += 90;
    for (const Shot& shot : {Shot{2, 4, 2, 0.15f, "booster_lightning"}, Shot{0, 8, 3, 0.45f, "booster_hammer"},
             Shot{1, 4, 3, 0.2f, "booster_bomb"}}) {
        SCOPED_TRACE(shot.name);
        ASSERT_TRUE(r.Rest());
        ASSERT_EQ(r.Match().m_MatchState, MatchState::Playing);
        if (r.Display().SelectCashItem != static_cast<Aim>(shot.booster))
            p.Button(shot.booster);
        p.Cell(shot.x, shot.y);
        r.h.Advance(shot.after);
        capture.Draw();
        capture.Save(Name(shot.name));
        bool playing = false;
        for (std::size_t i = 0; i < r.Display().m_objPanel->ChildCount(); ++i) {
            engine::Object* o = r.Display().m_objPanel->Child(i);
            playing |= o->ActiveSelf() && o->Name().rfind("boost_", 0) == 0;
        }
        EXPECT_TRUE(playing);
        r.h.Advance(2.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterScreenshot, ::testing::Values(Screen{720, 1280}, Screen{1080, 2340}),
    [](const ::testing::TestParamInfo<Screen>& i) {
        return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
    });
