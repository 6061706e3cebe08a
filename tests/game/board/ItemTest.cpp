/*
 * Takes pieces through their life on a stage of plain floors, then through touches. Pieces are
 * made through a cell and recycled: a destroyed piece comes back as the same object, so some tests
 * compare pointers and look for leftovers of the earlier life. The touch tests send presses, drags
 * and releases through a camera and watch the static swap state on Item, which is shared by all
 * pieces. What a touch does depends on the match's state, step and touch state, which the tests
 * set directly instead of playing up to them.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/ItemTable.h"
#include "game/board/items/SpiralItem.h"

#include "engine/core/Object.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

class ItemTest : public testing::Test {
protected:
    void SetUp() override { f.Build(BoardTestField::FloorStage()); }

    BoardTestField f;
};

engine::Vec3 Pos(const Item* item) { return item->GetTransform().Position(); }

} // namespace

TEST_F(ItemTest, GenItemPutsAColouredPieceInTheCellAndScalesItUp)
{
    Board* b = f.Cell(3, 5);
    // The third argument makes the piece fall in from upstream, the fourth credits its creation
    // score. Rnd is resolved on creation, so the piece ends up with a real colour, 1 to 6.
    Item* item = b->GenItem(ItemType::Normal, ColorType::Rnd, false, false);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(b->m_item, item);
    EXPECT_EQ(item->m_Board, b);
    EXPECT_EQ(item->m_ItemType, ItemType::Normal);
    EXPECT_GE(static_cast<int>(item->m_Color), 1);
    EXPECT_LE(static_cast<int>(item->m_Color), 6);
    EXPECT_NEAR(Pos(item).x, b->GetBoardPos().x, 1e-5);
    EXPECT_NEAR(Pos(item).y, b->GetBoardPos().y, 1e-5);
    EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 0.5f);
    EXPECT_FALSE(item->m_CreateAnim);
    f.harness.Advance(0.15f);
    EXPECT_FLOAT_EQ(item->GetTransform().LocalScale().x, 1.0f);
    // A fixed colour is kept, and the table's flags arrive through the template.
    Item* bear = f.Cell(0, 0)->GenItem(ItemType::JellyBear, ColorType::PURPLE, false, false);
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(bear->m_Color, ColorType::PURPLE);
    EXPECT_EQ(bear->Switch, ItemTable::Find(ItemType::JellyBear)->Switch);
    EXPECT_EQ(bear->ArountBrust, ItemTable::Find(ItemType::JellyBear)->ArountBrust);
}

TEST_F(ItemTest, AFallingPieceStartsOneCellUpstreamAndWaitsForItsScaleUp)
{
    Board* b = f.Cell(4, 4);
    Item* item = b->GenItem(ItemType::Normal, ColorType::BLUE, true, false);
    ASSERT_NE(item, nullptr);
    // Cells are 0.72 apart and rows run downwards, so upstream is up: a piece for row 4, at y
    // -2.88, starts at -2.16.
    EXPECT_NEAR(Pos(item).y, b->GetBoardPos().y + 0.72f, 1e-5);
    EXPECT_NEAR(Pos(item).x, b->GetBoardPos().x, 1e-5);
    EXPECT_TRUE(item->m_CreateAnim);
    f.harness.Advance(0.15f);
    EXPECT_FALSE(item->m_CreateAnim);

    // The wait is a switch on the manager; with it off a falling piece is free to move while still
    // scaling up.
    f.items->WaitCreateAnim = false;
    Item* other = f.Cell(5, 4)->GenItem(ItemType::Normal, ColorType::BLUE, true, false);
    EXPECT_FALSE(other->m_CreateAnim);

    // A piece returned before its scale-up ended does not carry the wait into its next life.
    f.items->WaitCreateAnim = true;
    Item* early = f.Cell(6, 4)->GenItem(ItemType::Normal, ColorType::RED, true, false);
    f.Cell(6, 4)->ItemDestroy();
    // Created without falling, so a wait seen here could only be left over from the piece's
    // earlier life.
    Item* again = f.Cell(6, 4)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    EXPECT_EQ(again, early);
    EXPECT_FALSE(again->m_CreateAnim);
}

TEST_F(ItemTest, ACreationWithScoreShowsTheCreateScore)
{
    int before = f.match->GameScore;
    Item* bomb = f.Cell(2, 2)->GenItem(ItemType::Bomb, ColorType::RED, false, true);
    ASSERT_NE(bomb, nullptr);
    // With a score of zero the sum below would hold even if nothing had been credited.
    ASSERT_GT(bomb->CreateScore, 0);
    EXPECT_EQ(f.match->GameScore, before + bomb->CreateScore);
    EXPECT_EQ(f.display->captions, std::vector<int>{bomb->CreateScore});
    f.Cell(2, 3)->GenItem(ItemType::Bomb, ColorType::RED, false, false);
    EXPECT_EQ(f.display->captions.size(), 1u);
}

TEST_F(ItemTest, ReplacingAPieceCreditsItExceptABearTurnedNormal)
{
    struct Case {
        ItemType old, next;
        bool credited;
    };
    const Case cases[] = {
        {ItemType::JellyBear, ItemType::Normal, false},
        {ItemType::JellyBear, ItemType::Bomb, true},
        {ItemType::Mystery, ItemType::Normal, true},
        {ItemType::Normal, ItemType::Line_X, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumToString(c.old) + " -> " + engine::EnumToString(c.next));
        Board* b = f.Cell(1, 1);
        Item* old = b->GenItem(c.old, ColorType::GREEN, false, false);
        ASSERT_NE(old, nullptr);
        Item* next = b->GenItem(c.next, ColorType::GREEN, false, false);
        ASSERT_NE(next, nullptr);
        // The replaced piece is switched off and not freed, so its flag can still be read. It has
        // to be read before that kind is created again, because a new life clears it.
        EXPECT_EQ(old->m_MissionApplied, c.credited);
        EXPECT_FALSE(old->GetObject().ActiveSelf());
        EXPECT_EQ(b->m_item, next);
        b->ItemDestroy();
    }
}

TEST_F(ItemTest, NoKindNoTemplateAndCarriedPieces)
{
    Board* b = f.Cell(2, 2);
    Item* old = b->GenItem(ItemType::Normal, ColorType::RED, false, false);
    // None leaves the cell as it was.
    EXPECT_EQ(b->GenItem(ItemType::None, ColorType::RED, false, false), nullptr);
    EXPECT_EQ(b->m_item, old);
    // A kind with no template empties the cell and gives none.
    std::erase_if(f.items->List_Item, [](const ItemObj& e) { return e.m_ItemType == ItemType::Ghost; });
    // Unlike None, which returns before touching anything, a missing template shows up only after
    // the old piece has been credited and returned. A caller that gets null here is left with an
    // empty cell.
    EXPECT_EQ(b->GenItem(ItemType::Ghost, ColorType::None, false, false), nullptr);
    EXPECT_EQ(b->m_item, nullptr);
    EXPECT_TRUE(old->m_MissionApplied);
    EXPECT_FALSE(old->GetObject().ActiveSelf());
    EXPECT_EQ(b->CreateItem(ItemType::Ghost, ColorType::None), nullptr);

    // A carried piece stands on the cell without being in it.
    Item* carried = b->CreateItem(ItemType::Key, ColorType::YELLOW);
    ASSERT_NE(carried, nullptr);
    EXPECT_EQ(b->m_item, nullptr);
    EXPECT_EQ(carried->m_Board, b);
    EXPECT_EQ(carried->m_Color, ColorType::YELLOW);
    EXPECT_NEAR(Pos(carried).x, b->GetBoardPos().x, 1e-5);

    b->IsDropAnim = true;
    // The cell holds no piece at this point, since the carried key was never put in it; the drop
    // flag is cleared all the same.
    b->ItemDestroy();
    EXPECT_FALSE(b->IsDropAnim);
}

TEST_F(ItemTest, AnewLifeResetsTheBurstStateAndTheCredit)
{
    Board* b = f.Cell(0, 3);
    Item* item = b->GenItem(ItemType::Normal, ColorType::ORANGE, false, false);
    // The false switches off score, sound and effect together. This and the next calls dirty the
    // state that a new life has to restore.
    item->SetDestroyTime(0.5f, false);
    EXPECT_FLOAT_EQ(item->m_ItemDestoryTime, 0.5f);
    EXPECT_FALSE(item->m_BrustScore);
    EXPECT_FALSE(item->m_BrustSound);
    EXPECT_FALSE(item->m_BrustEffect);
    item->CombineBrust(ItemType::Bomb, [] {});
    EXPECT_EQ(item->m_Conbinetype, ItemType::Bomb);
    item->m_WarpPassCount = 3;
    item->MissionApply();
    b->ItemDestroy();
    Item* again = b->GenItem(ItemType::Normal, ColorType::ORANGE, false, false);
    // Only the same object can show that the state was reset; a fresh one would pass the checks
    // below without proving anything.
    ASSERT_EQ(again, item);
    EXPECT_FALSE(again->m_MissionApplied);
    EXPECT_FLOAT_EQ(again->m_ItemDestoryTime, 0.25f);
    EXPECT_TRUE(again->m_BrustScore && again->m_BrustSound && again->m_BrustEffect && again->m_BrustArround);
    EXPECT_EQ(again->m_Conbinetype, ItemType::None);
    EXPECT_EQ(again->m_WarpPassCount, 0);
}

TEST_F(ItemTest, ObstacleCountersFollowPiecesOnTheField)
{
    // The counter is static and outlives a single test, so it has to be back at 0 once SetUp has
    // built the stage.
    EXPECT_EQ(SpiralItem::m_Count, 0);
    f.Cell(0, 0)->GenItem(ItemType::Spiral, ColorType::None, false, false);
    f.Cell(1, 0)->GenItem(ItemType::Spiral, ColorType::None, false, false);
    EXPECT_EQ(SpiralItem::m_Count, 2);
    f.Cell(0, 0)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    EXPECT_EQ(SpiralItem::m_Count, 1);
    // One spiral is still on the field here, so the new build has to bring the count down without
    // a replacement in its cell.
    f.Build(BoardTestField::FloorStage());
    EXPECT_EQ(SpiralItem::m_Count, 0);
}

TEST_F(ItemTest, RandomColoursComeFromTheStageAndAnotherIsNeverTheSame)
{
    Item* item = f.Cell(0, 0)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    f.match->m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN};
    std::set<ColorType> seen;
    for (int i = 0; i < 300; ++i) {
        // Set back to RED on each round, because from YELLOW or GREEN the draw could rightly give
        // RED. With 300 rounds, missing one of the two other colours is practically impossible.
        item->SetColor(ColorType::RED);
        item->SetColorRandomOther();
        seen.insert(item->m_Color);
    }
    EXPECT_EQ(seen, (std::set<ColorType>{ColorType::YELLOW, ColorType::GREEN}));

    // With no other colour to give, the current one comes back instead of a loop for ever.
    f.match->m_AppearColor = {ColorType::BLUE};
    item->SetColor(ColorType::BLUE);
    EXPECT_EQ(item->GetRandomOtherColor(), ColorType::BLUE);
    f.match->m_AppearColor.clear();
    // With no colours at all the piece keeps its own, while the match's own draw below answers
    // None.
    EXPECT_EQ(item->GetRandomOtherColor(), ColorType::BLUE);
    EXPECT_EQ(f.match->GetRandomColor(), ColorType::None);

    // The easing may leave only the current colour to draw; the other one still comes.
    f.match->m_AppearColor = {ColorType::BLUE, ColorType::RED};
    // At this setting the match's draw gives BLUE each time, which is also the piece's colour.
    // Repeating that draw until it differs would never end, so the other colour has to be picked
    // from the list itself.
    f.match->m_CrazyColorProb = 10;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(f.match->GetRandomColor(), ColorType::BLUE);
    EXPECT_EQ(item->GetRandomOtherColor(), ColorType::RED);
}

TEST_F(ItemTest, NeighboursAreTheFourOrthogonalPiecesOnly)
{
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x)
            f.Cell(x, y)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    Item* centre = f.Cell(4, 4)->m_item;
    for (int y = 3; y <= 5; ++y)
        for (int x = 3; x <= 5; ++x) {
            // True when exactly one coordinate matches the centre: (4, 3) is a neighbour, the
            // corner (3, 3) matches neither and the centre itself matches both.
            bool orthogonal = (x == 4) != (y == 4);
            EXPECT_EQ(centre->CheackNeighbor(f.Cell(x, y)->m_item), orthogonal) << x << "," << y;
        }
    centre->GetTransform().SetPosition({9, 9, 3});
    centre->ResetPosition();
    EXPECT_NEAR(Pos(centre).x, f.Cell(4, 4)->GetBoardPos().x, 1e-5);
    EXPECT_NEAR(Pos(centre).y, f.Cell(4, 4)->GetBoardPos().y, 1e-5);
    EXPECT_FLOAT_EQ(Pos(centre).z, 0);
}

// One row holds the three match settings, then what the same gesture should leave behind. Rows are
// filled by position, and most columns are bools, so a swapped pair still compiles.
struct TouchCase {
    const char* name;
    MatchState state;
    StepType step;
    TouchState touch;
    // After: press on A (4, 4), drag onto the diagonal D (5, 5), then onto B (5, 4), release.
    int clicks;
    bool swapA;        // Swap_A is A
    bool swapBAfterD;  // Swap_B is D after the first drag
    bool swapB;        // Swap_B is B at the end
    bool switchingTouch;
    bool armedAfterPress;
    bool armedAfterD;
    int boosterUses;
};

void PrintTo(const TouchCase& c, std::ostream* os) { *os << c.name; }

class TouchTest : public testing::Test {
protected:
    void SetUp() override
    {
        f.Build(BoardTestField::FloorStage());
        for (Board* b : f.match->m_ListBoard)
            b->GenItem(ItemType::Normal, ColorType::Rnd, false, false);
        f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
        // Runs past the 0.15 s scale-up, so the pieces stand at full size when touched.
        f.harness.Advance(0.2f);
        clickHandler = Item::OnClickItem.Add([this](Item* item) { clicked.push_back(item); });
    }
    // The event is static and the handler captures this fixture, so leaving it registered would
    // let a later click call into a destroyed object.
    void TearDown() override { Item::OnClickItem.Remove(clickHandler); }

    // Centre of a cell in world units: (5, 4) lies at (3.6, -2.88). The camera above is centred on
    // (4, 4).
    engine::Vec3 At(int x, int y) const { return {0.72f * x, -0.72f * y, 0}; }

    BoardTestField f;
    std::vector<Item*> clicked;
    engine::EventHandlerId clickHandler{};
};

// The parameter is added here and not in TouchTest, so plain tests can use the same filled field.
class Touches : public TouchTest, public testing::WithParamInterface<TouchCase> {};

TEST_P(Touches, FollowTheControllersStateStepAndTouchState)
{
    const TouchCase& c = GetParam();
    f.match->m_MatchState = c.state;
    f.match->m_StepType = c.step;
    f.match->m_TouchState = c.touch;
    // Taken before the gesture, because a swap that starts exchanges the pieces of the two cells.
    Item* a = f.Cell(4, 4)->m_item;
    Item* d = f.Cell(5, 5)->m_item;
    Item* b = f.Cell(5, 4)->m_item;

    f.harness.Press(At(4, 4));
    EXPECT_EQ(Item::SwitchStart, c.armedAfterPress);
    f.harness.Move(At(5, 5));
    EXPECT_EQ(Item::Swap_B == d, c.swapBAfterD);
    EXPECT_EQ(Item::SwitchStart, c.armedAfterD);
    f.harness.Move(At(5, 4));
    f.harness.Release(At(5, 4));

    EXPECT_EQ(static_cast<int>(clicked.size()), c.clicks);
    if (c.clicks > 0) {
        EXPECT_EQ(clicked[0], a);
    }
    EXPECT_EQ(Item::Swap_A == a, c.swapA);
    EXPECT_EQ(Item::Swap_B == b, c.swapB);
    EXPECT_EQ(Item::SwitchingTouch, c.switchingTouch);
    EXPECT_FALSE(Item::SwitchStart);
    ASSERT_EQ(static_cast<int>(f.display->cashItemCells.size()), c.boosterUses);
    if (c.boosterUses > 0) {
        EXPECT_EQ(f.display->cashItemCells[0], f.Cell(4, 4));
    }
}

// A press counts only while the match is Playing and the step is Wait; the five rows that break
// either condition expect no click and no swap. In the other four the click is always reported and
// the touch state decides the rest: Switching arms a swap, CashItemUse spends the tap on the
// booster, JellyMonDrop accepts even the diagonal piece, and NotTouch does nothing more.
INSTANTIATE_TEST_SUITE_P(Pieces, Touches,
    testing::Values(
        // The diagonal drag leaves the swap armed; the neighbour then swaps.
        TouchCase{"playing_wait_switching", MatchState::Playing, StepType::Wait, TouchState::Switching, 1, true,
            false, true, true, true, true, 0},
        TouchCase{"playing_wait_booster", MatchState::Playing, StepType::Wait, TouchState::CashItemUse, 1, false,
            false, false, false, false, false, 1},
        // Aiming a jelly monster: any other piece entered counts, the swap is never armed.
        TouchCase{"playing_wait_jellymon", MatchState::Playing, StepType::Wait, TouchState::JellyMonDrop, 1, true,
            true, true, true, false, false, 0},
        TouchCase{"playing_wait_nottouch", MatchState::Playing, StepType::Wait, TouchState::NotTouch, 1, false, false,
            false, false, false, false, 0},
        TouchCase{"playing_matching", MatchState::Playing, StepType::Matching, TouchState::Switching, 0, false, false,
            false, false, false, false, 0},
        TouchCase{"playing_mission_booster", MatchState::Playing, StepType::Mission, TouchState::CashItemUse, 0,
            false, false, false, false, false, false, 0},
        TouchCase{"prepare_wait", MatchState::PrepareGame, StepType::Wait, TouchState::Switching, 0, false, false,
            false, false, false, false, 0},
        TouchCase{"bonustime_wait", MatchState::BonusTime, StepType::Wait, TouchState::Switching, 0, false, false,
            false, false, false, false, 0},
        TouchCase{"shuffling_wait_booster", MatchState::Shuffling, StepType::Wait, TouchState::CashItemUse, 0, false,
            false, false, false, false, false, 0}),
    [](const testing::TestParamInfo<TouchCase>& info) { return std::string(info.param.name); });

TEST_F(TouchTest, ATapWithoutADragDisarmsTheSwap)
{
    f.harness.Press(At(2, 2));
    EXPECT_TRUE(Item::SwitchStart);
    f.harness.Release(At(2, 2));
    EXPECT_FALSE(Item::SwitchStart);
    EXPECT_FALSE(Item::SwitchingTouch);
    EXPECT_EQ(Item::Swap_B, nullptr);
    // A later drag within no press swaps nothing.
    f.harness.Move(At(3, 2));
    EXPECT_EQ(Item::Swap_B, nullptr);
    // A drag two cells away does nothing, and the neighbour after it still swaps.
    f.harness.Press(At(2, 2));
    // Two columns away is no neighbour, so the swap has to stay armed for the next drag.
    f.harness.Move(At(4, 2));
    EXPECT_EQ(Item::Swap_B, nullptr);
    // The swap that starts exchanges the cells' pieces, so compare with the piece from before.
    Item* below = f.Cell(2, 3)->m_item;
    f.harness.Move(At(2, 3));
    EXPECT_EQ(Item::Swap_B, below);
}

TEST_F(ItemTest, ABoosterTapOnACellWithoutAPieceGoesThroughItsFloor)
{
    f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
    f.match->m_TouchState = TouchState::CashItemUse;
    // The floor does not look at the stage state, only at the step.
    f.match->m_MatchState = MatchState::PrepareGame;
    // Aimed at the centre of cell (6, 1). The cells hold no pieces in this fixture, so the floor
    // is what receives the tap.
    f.harness.Tap({0.72f * 6, -0.72f * 1, 0});
    ASSERT_EQ(f.display->cashItemCells.size(), 1u);
    EXPECT_EQ(f.display->cashItemCells[0], f.Cell(6, 1));
    // Outside the Wait step the floor ignores the tap too, so the list stays at the one entry from
    // before.
    f.match->m_StepType = StepType::Matching;
    f.harness.Tap({0.72f * 6, -0.72f * 1, 0});
    EXPECT_EQ(f.display->cashItemCells.size(), 1u);
}
