#include "tests/game/ui/StageRoundFixture.h"
#include "tests/support/AcceptedSwaps.h"
#include "tests/support/FrameCapture.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/GameManager.h"
#include "game/core/MatchDefine.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/TutorialInfo.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UIMask.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TutorialManager& Tutorial() { return *TutorialManager::Instance(); }

// The game's own art, rasterised for the screen.
StageRound::Art GameArt(int height)
{
    return [height](FrameCapture& capture) {
        const fs::path art = (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases").lexically_normal();
        const float scale = static_cast<float>(height) / 1136.0f;
        std::vector<std::string> names{"ui", "board", "effect", "background"};
        for (const std::string& atlas : names)
            engine::Atlas::Register(engine::Atlas::LoadFolder(capture.Renderer().Handle(), atlas, (art / atlas).string(), scale));
        return names;
    };
}

// Steps until the mission banner has closed and the stage plays (its tutorial, if any, showing).
void Begin(StageRound& r)
{
    r.h.Advance(3.2f);
    for (int f = 0; f < 120 && r.Match().m_MatchState != MatchState::Playing; ++f)
        r.h.Step();
    r.h.Step(20);
}

// A point of a cell on screen: fx, fy are fractions of the cell from its lower-left corner.
engine::Vec2 CellScreen(StageRound& r, int x, int y, float fx = 0.5f, float fy = 0.5f)
{
    const engine::Vec3 c = r.Match().GetBoard(x, y)->GetTransform().Position();
    const engine::Vec3 p{c.x + (fx - 0.5f) * MatchDefine::BoardWidth, c.y + (fy - 0.5f) * MatchDefine::BoardHeight, c.z};
    return GameManager::Instance()->m_matchCamera->WorldToScreen(p);
}

// A drag from one cell onto its neighbour, as a finger does it.
void Drag(StageRound& r, int ax, int ay, int bx, int by)
{
    r.h.PressScreen(CellScreen(r, ax, ay));
    r.h.MoveScreen(CellScreen(r, bx, by));
    r.h.ReleaseScreen(CellScreen(r, bx, by));
}

bool WaitFor(StageRound& r, const std::function<bool()>& done, float seconds = 10)
{
    for (int f = 0; f < static_cast<int>(seconds * 60) && !done(); ++f)
        r.h.Step();
    return done();
}

int Brightness(FrameCapture::Rgba p) { return p.r + p.g + p.b; }

// The frame at the points with the tutorial's layer hidden, then shown: each point either looks
// the same (opened) or much darker (dimmed).
struct Dimming {
    std::vector<bool> opened;
};
Dimming LookThrough(StageRound& r, const std::vector<engine::Vec2>& points)
{
    FrameCapture& capture = *r.capture;
    Tutorial().Root->SetActive(false);
    capture.Draw();
    std::vector<FrameCapture::Rgba> bare;
    for (engine::Vec2 p : points)
        bare.push_back(capture.Pixel(p));
    Tutorial().Root->SetActive(true);
    capture.Draw();
    Dimming d;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FrameCapture::Rgba now = capture.Pixel(points[i]);
        const int before = Brightness(bare[i]), after = Brightness(now);
        EXPECT_TRUE(std::abs(before - after) <= 6 || after * 2 < before)
            << "point " << i << " is neither opened nor dimmed: " << before << " -> " << after;
        d.opened.push_back(std::abs(before - after) <= 6);
    }
    return d;
}

// A page added to the scene's list, for the cases the shipped pages do not show.
TutorialInfo& AddPage(StageRound& r, int stage, int page, std::vector<BoardInfo> cells)
{
    engine::Object& o = r.h.Create("test page " + std::to_string(stage) + "/" + std::to_string(page));
    TutorialInfo& info = o.AddComponent<TutorialInfo>();
    info.m_Stage = stage;
    info.m_Page = page;
    info.m_TextTableIndex = 2000;
    info.List_MaskBoard = std::move(cells);
    Tutorial().List_TutoInfo.push_back(&info);
    return info;
}

BoardInfo Touch(int x, int y) { return {true, {static_cast<float>(x), static_cast<float>(y)}, {}, {}}; }
BoardInfo Open(int x, int y) { return {false, {static_cast<float>(x), static_cast<float>(y)}, {}, {}}; }

// Any accepted swap that leaves the given cells alone.
bool SwapElsewhere(StageRound& r, std::vector<std::pair<int, int>> avoid)
{
    for (const Swap& s : AcceptedSwaps(r.Match().m_ListBoard)) {
        auto hit = [&](int x, int y) { return std::find(avoid.begin(), avoid.end(), std::make_pair(x, y)) != avoid.end(); };
        if (hit(s.ax, s.ay) || hit(s.bx, s.by))
            continue;
        r.Match().Switching(r.Match().GetBoard(s.ax, s.ay)->m_item, r.Match().GetBoard(s.bx, s.by)->m_item);
        return true;
    }
    return false;
}

} // namespace

// Stage 1 through the real scene and real touches: the openings sit on the named cells, the
// asked-for drag turns the page, the forced colours fall into the emptied column, and a
// different swap on the next page ends the tutorial.
TEST(TutorialRun, TheFirstStageTeachesAMatchAndEndsOnADifferentSwap)
{
    StageRound r(1, 720, 1280, 12345, Language::EN, GameArt(1280));
    Begin(r);
    ASSERT_TRUE(Tutorial().isTutorial);
    ASSERT_NE(Tutorial().CurrentInfo, nullptr);
    EXPECT_EQ(Tutorial().CurrentInfo->m_Page, 0);
    EXPECT_EQ(Tutorial().List_Mask.size(), 4u);
    EXPECT_EQ(Tutorial().TouchedCount, 2);

    // Upper-left quarters of the opened cells (clear of the finger), and cells elsewhere.
    const std::vector<engine::Vec2> points{CellScreen(r, 4, 3, 0.25f, 0.75f), CellScreen(r, 4, 4, 0.25f, 0.75f),
        CellScreen(r, 4, 5, 0.25f, 0.75f), CellScreen(r, 5, 5, 0.25f, 0.75f), CellScreen(r, 1, 4), CellScreen(r, 7, 4),
        CellScreen(r, 3, 5), CellScreen(r, 6, 6), CellScreen(r, 4, 6, 0.5f, 0.3f)};
    const Dimming d = LookThrough(r, points);
    EXPECT_EQ(d.opened, (std::vector<bool>{true, true, true, true, false, false, false, false, false}));

    // The finger starts on the first asked-for cell.
    ASSERT_NE(Tutorial().Finger, nullptr);
    EXPECT_TRUE(Tutorial().Finger->GetObject().ActiveSelf());
    r.capture->Save("tutorial_stage1_page0.png");

    Drag(r, 5, 5, 4, 5);
    ASSERT_TRUE(WaitFor(r, [] { return Tutorial().CurrentInfo && Tutorial().CurrentInfo->m_Page == 1 && Tutorial().isDirty; }));
    // The three forced colours filled the emptied column from the top, and were used up.
    EXPECT_EQ(r.Match().GetBoard(4, 0)->m_item->m_Color, ColorType::YELLOW);
    EXPECT_EQ(r.Match().GetBoard(4, 1)->m_item->m_Color, ColorType::GREEN);
    EXPECT_EQ(r.Match().GetBoard(4, 2)->m_item->m_Color, ColorType::YELLOW);
    EXPECT_TRUE(Board::ListSeed.empty());
    EXPECT_FALSE(Board::IsTutorialSeed);
    // Which makes the second page's swap a real one.
    bool asked = false;
    for (const Swap& s : AcceptedSwaps(r.Match().m_ListBoard))
        asked = asked || (s.ax == 4 && s.ay == 0 && s.bx == 3 && s.by == 0) || (s.ax == 3 && s.ay == 0 && s.bx == 4 && s.by == 0);
    EXPECT_TRUE(asked);

    ASSERT_TRUE(SwapElsewhere(r, {{4, 0}, {3, 0}}));
    ASSERT_TRUE(WaitFor(r, [] { return !Tutorial().isTutorial; }, 2));
    EXPECT_FALSE(Tutorial().Root->ActiveSelf());
    EXPECT_TRUE(Tutorial().List_Mask.empty());
    EXPECT_EQ(Tutorial().CurrentInfo, nullptr);
}

// Skip, a tap on the dimmed background and the back key each end the tutorial at once; a
// page that asks for no swap ends on any swap.
TEST(TutorialRun, SkipBackgroundBackKeyAndASwapOnAPageWithoutCellsEndIt)
{
    StageRound r(1);
    Begin(r);
    ASSERT_TRUE(Tutorial().isTutorial);
    engine::Object* skip = Tutorial().Btn_Skip;
    ASSERT_TRUE(skip && skip->ActiveSelf());
    skip->GetComponent<engine::UIButton>()->Click();
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Tutorial().Root->ActiveSelf());

    ASSERT_TRUE(Tutorial().Tutorial_Start(1, 0, 10));
    r.h.Step(2);
    // The middle of the top bar: dimmed, outside every opening.
    r.h.TapScreen({360, 60});
    EXPECT_FALSE(Tutorial().isTutorial);

    ASSERT_TRUE(Tutorial().Tutorial_Start(1, 0, 10));
    r.h.BackKey();
    EXPECT_FALSE(Tutorial().isTutorial);

    // The goals page asks for no swap.
    ASSERT_TRUE(Tutorial().Tutorial_Start(1, 2, 2));
    ASSERT_TRUE(r.Rest());
    ASSERT_TRUE(SwapElsewhere(r, {}));
    r.h.Step(30);
    EXPECT_FALSE(Tutorial().isTutorial);
}

// Stage 31 has a page with Next and Skip and then one that asks for the bombs' swap.
TEST(TutorialRun, NextTurnsATextPageAndTheAskedForCombinationEndsTheLastOne)
{
    StageRound r(31);
    Begin(r);
    ASSERT_TRUE(Tutorial().isTutorial);
    EXPECT_TRUE(Tutorial().Btn_Next->ActiveSelf());
    EXPECT_EQ(Tutorial().Btn_Next->GetTransform().LocalPosition(), (engine::Vec3{120, -70, 0}));
    EXPECT_EQ(Tutorial().Btn_Skip->GetTransform().LocalPosition(), (engine::Vec3{-120, -70, 0}));
    Tutorial().Btn_Next->GetComponent<engine::UIButton>()->Click();
    ASSERT_TRUE(WaitFor(r, [] { return Tutorial().CurrentInfo && Tutorial().CurrentInfo->m_Page == 1; }, 2));
    // The last page: "Got it!" alone in the middle, though it asks for a swap.
    EXPECT_TRUE(Tutorial().Btn_Next->ActiveSelf());
    EXPECT_FALSE(Tutorial().Btn_Skip->ActiveSelf());
    EXPECT_EQ(Tutorial().Btn_Next->GetTransform().LocalPosition(), (engine::Vec3{0, -70, 0}));
    EXPECT_EQ(Tutorial().TouchedCount, 2);

    Drag(r, 5, 2, 5, 3);
    ASSERT_TRUE(WaitFor(r, [] { return Tutorial().TouchedCount == 0; }, 2)) << "the bombs combined";
    EXPECT_TRUE(Tutorial().isTutorial) << "the page ends once the board settles";
    ASSERT_TRUE(WaitFor(r, [] { return !Tutorial().isTutorial; }, 15));
    EXPECT_FALSE(Tutorial().Root->ActiveSelf());
}

// Pages written for these cases on a stage without pages of its own.
TEST(TutorialPages, ButtonsFingerAndTheSwapCountFollowThePage)
{
    StageRound r(2);
    Begin(r);
    ASSERT_FALSE(Tutorial().isTutorial);
    ASSERT_TRUE(r.Rest());

    // One page alone shows only Next, "Got it!", in the middle.
    AddPage(r, 2, 0, {Open(4, 4)});
    ASSERT_TRUE(Tutorial().Tutorial_Start(2, 0, 0));
    EXPECT_TRUE(Tutorial().Btn_Next->ActiveSelf());
    EXPECT_FALSE(Tutorial().Btn_Skip->ActiveSelf());
    EXPECT_EQ(Tutorial().Btn_Next->GetTransform().LocalPosition(), (engine::Vec3{0, -70, 0}));
    engine::UILabel* next = Tutorial().Btn_Next->GetComponentInChildren<engine::UILabel>();
    EXPECT_EQ(next->Text(), TableDataManager::Instance().GetLocalizeText(93));
    EXPECT_FALSE(Tutorial().Finger->GetObject().ActiveSelf());
    Tutorial().OnClick_Skip();

    // Three asked-for cells: the finger runs between the first two, and one swap can never
    // cover all three, so it ends the tutorial.
    const std::vector<Swap> swaps = AcceptedSwaps(r.Match().m_ListBoard);
    ASSERT_FALSE(swaps.empty());
    const Swap s = swaps.front();
    const int tx = s.ax == s.bx ? (s.ax > 0 ? s.ax - 1 : s.ax + 1) : s.ax, ty = s.ax == s.bx ? s.ay : (s.ay > 0 ? s.ay - 1 : s.ay + 1);
    AddPage(r, 2, 1, {Touch(s.ax, s.ay), Touch(s.bx, s.by), Touch(tx, ty)});
    AddPage(r, 2, 2, {Open(4, 4)});
    ASSERT_TRUE(Tutorial().Tutorial_Start(2, 1, 2));
    EXPECT_EQ(Tutorial().TouchedCount, 3);
    EXPECT_TRUE(Tutorial().Finger->GetObject().ActiveSelf());
    EXPECT_TRUE(Tutorial().Btn_Skip->ActiveSelf());
    EXPECT_FALSE(Tutorial().Btn_Next->ActiveSelf());
    r.h.Step(30);
    // Half-way through its 1 s run the finger is between the two cells.
    engine::Camera* ui = GameManager::Instance()->m_uICamera;
    const engine::Vec2 finger = ui->WorldToScreen(Tutorial().Finger->GetObject().GetTransform().Position());
    const engine::Vec2 a = CellScreen(r, s.ax, s.ay), b = CellScreen(r, s.bx, s.by);
    const engine::Vec2 mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    EXPECT_LT(std::hypot(finger.x - mid.x, finger.y - mid.y), std::hypot(a.x - b.x, a.y - b.y) / 4);
    r.Match().Switching(r.Match().GetBoard(s.ax, s.ay)->m_item, r.Match().GetBoard(s.bx, s.by)->m_item);
    r.h.Step(30);
    EXPECT_FALSE(Tutorial().isTutorial);
}

// A page over a hole or a cell off the board is skipped with a log line; the stage's other
// pages still show, and a stage left with none starts nothing.
TEST(TutorialPages, APageOverCellsNotOnTheFieldIsSkipped)
{
    StageRound r(1);
    Begin(r);
    Tutorial().OnClick_Skip();
    ASSERT_TRUE(r.Rest());
    ASSERT_TRUE(r.Match().GetBoard(0, 0)->IsEmptyPanel()) << "stage 1 has a hole in its corner";
    AddPage(r, 1, 5, {Open(4, 4), Touch(0, 0)});
    AddPage(r, 1, 6, {Open(9, 2)});
    AddPage(r, 1, 7, {Open(4, 4)});
    ASSERT_TRUE(Tutorial().Tutorial_Start(1, 5, 7));
    ASSERT_EQ(Tutorial().List_CurrentInfo.size(), 1u);
    EXPECT_EQ(Tutorial().CurrentInfo->m_Page, 7);
    Tutorial().OnClick_Skip();
    EXPECT_FALSE(Tutorial().Tutorial_Start(1, 5, 6));
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Tutorial().Root->ActiveSelf());
}

// A stage cleared while the next page waits ends the tutorial instead of showing it.
TEST(TutorialPages, TheStageClearingBetweenPagesEndsTheTutorial)
{
    StageRound r(2);
    Begin(r);
    ASSERT_TRUE(r.Rest());
    AddPage(r, 2, 0, {Open(4, 4)});
    AddPage(r, 2, 1, {Open(4, 5)});
    ASSERT_TRUE(Tutorial().Tutorial_Start(2, 0, 1));
    Tutorial().OnClick_Next();
    r.Match().m_StepType = StepType::Clear;
    r.h.Step(30);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(Tutorial().Root->ActiveSelf());
}

// Openings wider than a cell follow the board's scale on a tall screen: two cells of bread are
// covered by exactly two cells' width and height.
TEST(TutorialPages, AnOpeningOfSeveralCellsSpansThemOnATallScreen)
{
    StageRound r(61, 1080, 2340);
    Begin(r);
    ASSERT_TRUE(Tutorial().isTutorial);
    ASSERT_EQ(Tutorial().List_Mask.size(), 2u);
    engine::Vec3 corner;
    engine::Vec2 cell;
    ASSERT_TRUE(Tutorial().CellOnLayer(2, 6, corner, cell));
    const UIMask* mask = Tutorial().List_Mask[0].Get()->GetComponentInChildren<UIMask>(true);
    ASSERT_NE(mask, nullptr);
    EXPECT_NEAR(mask->size.x, 2 * cell.x, 0.01f);
    EXPECT_NEAR(mask->size.y, 2 * cell.y, 0.01f);
    EXPECT_NEAR(mask->GetTransform().LocalPosition().x, corner.x, 0.01f);
}

// A booster's stage uncovers its slot for good: stored at once, and still uncovered on the
// next stage, while the other slots stay covered; its page points the finger and the arrow at it.
TEST(TutorialUnlock, ABoosterSlotUnlocksAtItsStageAndStaysUnlocked)
{
    StageRound r(7);
    UI_ThreeMatch& display = r.Display();
    Begin(r);
    ASSERT_TRUE(Tutorial().isTutorial);
    EXPECT_FALSE(display.m_cashItemCovers[0]->ActiveSelf());
    EXPECT_TRUE(display.m_cashItemCovers[1]->ActiveSelf());
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool(StoreKeys::ItemCovers + "0", true));
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool(StoreKeys::ItemCovers + "1", true));
    EXPECT_FALSE(GameManager::Instance()->m_GameData.CashItemCover[0]);
    EXPECT_TRUE(Tutorial().Finger->GetObject().ActiveSelf());
    EXPECT_TRUE(Tutorial().Arrow->ActiveSelf());
    // The arrow stands above the slot, pointing down at it.
    EXPECT_GT(Tutorial().Arrow->GetTransform().Position().y, display.m_cashItemCovers[0]->GetTransform().Position().y);
    EXPECT_EQ(Tutorial().Arrow->GetTransform().LocalEuler().z, 270.0f);
    Tutorial().OnClickBg();
    ASSERT_TRUE(WaitFor(r, [] { return !Tutorial().isTutorial; }, 2));

    r.Match().StartGame(8);
    Begin(r);
    EXPECT_FALSE(Tutorial().isTutorial);
    EXPECT_FALSE(display.m_cashItemCovers[0]->ActiveSelf());
    EXPECT_TRUE(display.m_cashItemCovers[1]->ActiveSelf());
}

namespace {

class ShippedTutorial : public ::testing::TestWithParam<int> {};

} // namespace

// Every shipped page fits its stage's starting board, asks for a swap the board really accepts
// (two neighbours, from the stage's fixed pieces or colours), points only at display parts the
// display has, and has its text in every language.
TEST_P(ShippedTutorial, EveryPageFitsItsStageAndAsksForARealSwap)
{
    const int stage = GetParam();
    StageRound r(stage);
    ASSERT_TRUE(r.Rest());
    int pages = 0;
    for (TutorialInfo* page : Tutorial().List_TutoInfo) {
        if (page->m_Stage != stage)
            continue;
        ++pages;
        Tutorial().MatchMgr = &r.Match();
        EXPECT_TRUE(Tutorial().PageFitsField(*page)) << "page " << page->m_Page;
        std::vector<BoardInfo> touch;
        for (const BoardInfo& b : page->List_MaskBoard)
            if (b.touch)
                touch.push_back(b);
        // Pages after the first see the board the earlier pages left; the first sees the start.
        if (!touch.empty() && page->m_Page == 0) {
            ASSERT_EQ(touch.size(), 2u) << "page " << page->m_Page;
            const int ax = static_cast<int>(touch[0].coordinate.x), ay = static_cast<int>(touch[0].coordinate.y);
            const int bx = static_cast<int>(touch[1].coordinate.x), by = static_cast<int>(touch[1].coordinate.y);
            EXPECT_EQ(std::abs(ax - bx) + std::abs(ay - by), 1) << "page " << page->m_Page;
            bool accepted = false;
            for (const Swap& s : AcceptedSwaps(r.Match().m_ListBoard))
                accepted = accepted || (s.ax == ax && s.ay == ay && s.bx == bx && s.by == by) || (s.ax == bx && s.ay == by && s.bx == ax && s.by == ay);
            EXPECT_TRUE(accepted) << "page " << page->m_Page << " asks for a swap the board refuses";
        }
        for (const TargetInfo& t : page->List_MaskTarget) {
            bool found = false;
            for (const TutorialTarget& entry : r.Display().List_Tutorial_Target)
                found = found || (entry.Stage == stage && entry.Page == page->m_Page && entry.Index == t.index && entry.Obj);
            EXPECT_TRUE(found) << "page " << page->m_Page << " target " << t.index;
        }
        const std::string english = TableDataManager::Instance().GetLocalizeText(page->m_TextTableIndex);
        for (int l = 0; l < 21; ++l) {
            TableDataManager::Instance().SetCurrentLanguage(static_cast<Language>(l));
            const std::string text = TableDataManager::Instance().GetLocalizeText(page->m_TextTableIndex);
            EXPECT_FALSE(text.empty()) << "text " << page->m_TextTableIndex << " language " << l;
            if (static_cast<Language>(l) != Language::EN)
                EXPECT_NE(text, english) << "text " << page->m_TextTableIndex << " language " << l;
        }
        TableDataManager::Instance().SetCurrentLanguage(Language::EN);
    }
    EXPECT_GT(pages, 0);
}

INSTANTIATE_TEST_SUITE_P(Stages, ShippedTutorial,
    ::testing::Values(1, 7, 11, 15, 21, 25, 31, 41, 51, 61, 71, 81, 91, 101, 111, 121, 131, 141, 151, 161, 171, 181, 191,
        201, 211, 221, 231, 241, 251, 261),
    [](const ::testing::TestParamInfo<int>& info) { return "stage" + std::to_string(info.param); });

namespace {

struct Shot {
    int width, height;
    Language language;
    const char* tag;
};

class TutorialScreenshot : public ::testing::TestWithParam<Shot> {};

} // namespace

// The stage drawn at the shot's size and language, once its tutorial shows.
class TutorialShot {
public:
    TutorialShot(int stage, const Shot& s)
        : r(stage, s.width, s.height, 12345, s.language, GameArt(s.height))
        , name(std::string(s.tag) + "_" + std::to_string(s.width) + "x" + std::to_string(s.height))
    {
        Begin(r);
        r.h.Step(20);
    }
    StageRound r;
    std::string name;
};

// The booster page, finger and arrow on the slot, saved for looking at; the slot is opened in
// the dimming and the next slot is not.
TEST_P(TutorialScreenshot, ABoosterPage)
{
    const Shot& s = GetParam();
    TutorialShot shot(7, s);
    ASSERT_TRUE(Tutorial().isTutorial);
    UI_ThreeMatch& display = shot.r.Display();
    engine::Camera* ui = GameManager::Instance()->m_uICamera;
    engine::Object& slot = display.m_cashItemCovers[0]->GetTransform().Parent()->GetObject();
    const engine::Vec2 at = ui->WorldToScreen(slot.GetTransform().Position());
    const engine::Vec2 other = ui->WorldToScreen(display.m_cashItemCovers[2]->GetTransform().Position());
    const Dimming d = LookThrough(shot.r, {{at.x - 0.03f * s.width, at.y - 0.015f * s.width}, other});
    EXPECT_EQ(d.opened, (std::vector<bool>{true, false}));
    shot.r.capture->Save("tutorial_booster_" + shot.name + ".png");
}

// The first page, the finger between the two cells to swap.
TEST_P(TutorialScreenshot, TheFirstPage)
{
    TutorialShot shot(1, GetParam());
    ASSERT_TRUE(Tutorial().isTutorial);
    const Dimming d = LookThrough(shot.r, {CellScreen(shot.r, 4, 4, 0.25f, 0.75f), CellScreen(shot.r, 1, 4)});
    EXPECT_EQ(d.opened, (std::vector<bool>{true, false}));
    shot.r.capture->Save("tutorial_first_" + shot.name + ".png");
}

INSTANTIATE_TEST_SUITE_P(Screens, TutorialScreenshot,
    ::testing::Values(Shot{720, 1280, Language::EN, "en"}, Shot{720, 1280, Language::KO, "ko"},
        Shot{1080, 2340, Language::EN, "en"}, Shot{1080, 2340, Language::KO, "ko"}),
    [](const ::testing::TestParamInfo<Shot>& info) {
        return std::string(info.param.tag) + "_" + std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
    });
