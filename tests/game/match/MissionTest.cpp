/*
 * Checks how a stage counts its goals, moves, food and time bombs, and whether a move or a
 * continue leads to play, clear or fail. The counting tests start a stage on a MatchHarness and
 * call the mission manager directly. The move-end tests play on to the first rest, lay out a
 * prepared board, swap two pieces by touch and step frames until the awaited state shows. Stage
 * data has to be complete before StartStage, because the manager's lists are read right after it.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "tests/support/CallLog.h"

#include "game/board/Board.h"
#include "game/board/items/TimeBombItem.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// Only the type and the layer count vary; the other two fields stay at 0 and empty.
PanelData Layered(PanelType type, int layers) { return {type, layers, 0, std::nullopt}; }

struct CountCase {
    const char* name;
    // Runs on an open stage whose goal list has just been emptied, so a case has to list its own
    // goals.
    std::function<void(Stage&)> setup;
    // The logical counts after the stage start, in goal-slot order.
    std::vector<int> counts;
    // The kind expected in slot 0, which tells a goal put in front from one added at the end.
    MissionKind firstKind;
};

class MissionCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(MissionCounts, ComeFromTheBoardNotTheStageData)
{
    const CountCase& c = GetParam();
    MatchHarness h;
    Stage stage = OpenGoalStage();
    // OpenGoalStage adds a red goal of 9999; left in, it would take a slot and shift the expected
    // counts.
    stage.missionInfo.clear();
    c.setup(stage);
    h.StartStage(stage);
    std::vector<int> counts;
    for (const MissionInfo& m : h.missions->List_MsInfo_PC)
        counts.push_back(m.count);
    EXPECT_EQ(counts, c.counts);
    // Stops here on an empty list, as the next check reads element 0.
    ASSERT_FALSE(h.missions->List_MsInfo_PC.empty());
    EXPECT_EQ(h.missions->List_MsInfo_PC[0].kind, c.firstKind);
    EXPECT_EQ(h.missions->List_MsInfo_UI.size(), h.missions->List_MsInfo_PC.size());
}

INSTANTIATE_TEST_SUITE_P(Stages, MissionCounts,
    ::testing::Values(
        CountCase{"bread_sums_layers",
            [](Stage& s) {
                s.isOrderNMission = true;
                // The listed 99 must be replaced by the layers on the board: three panels of 2
                // layers give 6.
                s.missionInfo.push_back({MissionType::OrderN, MissionKind::Bread, 99});
                for (int i : {10, 11, 12})
                    s.panels[static_cast<std::size_t>(i)].listinfo.push_back(Layered(PanelType::Bread_Block, 2));
            },
            {6}, MissionKind::Bread},
        CountCase{"cracker_counts_panels",
            [](Stage& s) {
                s.isOrderNMission = true;
                // Crackers count once per panel whatever their layers, so two panels of 3 give 2,
                // neither 6 nor the listed 1.
                s.missionInfo.push_back({MissionType::OrderN, MissionKind::Cracker, 1});
                for (int i : {20, 21})
                    s.panels[static_cast<std::size_t>(i)].listinfo.push_back(Layered(PanelType::Cracker, 3));
            },
            {2}, MissionKind::Cracker},
        CountCase{"steles_add_a_goal_in_front",
            [](Stage& s) {
                s.isOrderNMission = true;
                s.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 10});
                // Four panels make two steles: cells 30 and 31 share the value 30, cells 50 and 59
                // share 50. The goal of 2 lands before the listed red one, which keeps its 10.
                s.panels[30].listinfo.push_back({PanelType::Stele, 1, 30, std::nullopt});
                s.panels[31].listinfo.push_back({PanelType::Stele, 1, 30, std::nullopt});
                s.panels[50].listinfo.push_back({PanelType::Stele, 2, 50, std::nullopt});
                s.panels[59].listinfo.push_back({PanelType::Stele, 2, 50, std::nullopt});
            },
            {2, 10}, MissionKind::Stele},
        CountCase{"at_most_four_goals",
            [](Stage& s) {
                s.isOrderNMission = true;
                // Five goals are listed in order; the fifth, purple, gets no slot.
                for (MissionKind k : {MissionKind::Red, MissionKind::Yellow, MissionKind::Green, MissionKind::Blue,
                         MissionKind::Purple})
                    s.missionInfo.push_back({MissionType::OrderN, k, 5});
            },
            {5, 5, 5, 5}, MissionKind::Red}),
    [](const ::testing::TestParamInfo<CountCase>& info) { return std::string(info.param.name); });

TEST(MissionCredit, GoesToTheFirstUnfinishedEntryAndOnlyForCountedTypes)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    // Two entries of the same kind, so the test can see which of them takes a credit.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 2}, {MissionType::OrderN, MissionKind::Red, 3}};
    h.StartStage(stage);
    MissionManager& m = *h.missions;
    // Two credits bring the first entry from 2 to 0, and the third moves on to the second entry,
    // taking it from 3 to 2.
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(m.List_MsInfo_PC[0].count, 0);
    EXPECT_EQ(m.List_MsInfo_PC[1].count, 2);
    // The second entry still needs 2, yet the answer is 0, so this is not a sum over the entries
    // of a kind.
    EXPECT_EQ(m.GetMissionLeftCnt(MissionType::OrderN, MissionKind::Red), 0) << "the first entry of the kind";
    // The stage counts no wafer: that credit is dropped.
    m.MissionApply(nullptr, MissionType::Wafer, MissionKind::Red);
    EXPECT_EQ(m.List_MsInfo_PC[1].count, 2);
    EXPECT_FALSE(m.CheckMissionClear());
    // The second entry needs only two of these three credits; the extra one must not take it to
    // -1.
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    m.MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    EXPECT_EQ(m.List_MsInfo_PC[1].count, 0) << "a finished goal takes no more";
    EXPECT_TRUE(m.CheckMissionClear());
}

TEST(MissionCredit, IconSequenceNumbersWrapAfterFiveAndReset)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    // A goal of 20 outlasts the ten credits below, so it stays unfinished throughout the loop.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 20}};
    h.StartStage(stage);
    for (int i = 0; i < 10; ++i)
        h.missions->MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    // Six numbers are in use, so the tenth credit leaves 10 - 6 = 4 as the next one.
    EXPECT_EQ(h.missions->oder_speed[0], 4) << "0..5, 0..3 were handed out";
    h.missions->SequenceInit();
    EXPECT_EQ(h.missions->oder_speed[0], 0);
}

TEST(MoveLimit, NeverBelowZeroAndWarnsAtFive)
{
    MatchHarness h;
    // Starting from six moves, the first call below lands exactly on five.
    Stage stage = OpenGoalStage(5, 6);
    h.StartStage(stage);
    // Drops what the stage start logged, so the counts below cover only the calls that follow.
    h.log.Clear();
    h.missions->MoveLimitApply();
    EXPECT_EQ(h.log.Count("display:MoveWarning"), 1);
    // This goes from 5 to 4; the warning belongs to reaching five, not to being at or below it.
    h.missions->MoveLimitApply();
    EXPECT_EQ(h.log.Count("display:MoveWarning"), 1);
    // Only four moves are left for these ten calls, so six of them run against the floor of 0.
    for (int i = 0; i < 10; ++i)
        h.missions->MoveLimitApply();
    EXPECT_EQ(h.match->m_CSD->limit_Move, 0);
    EXPECT_TRUE(h.missions->CheckMissionFail());
    EXPECT_EQ(h.missions->m_FailType, FailType::Limit_Move);
}

// The food counters advance one step per move, and a move spawns at most food_SpawnCnt pieces.
TEST(FoodSpawn, OneIntervalStepPerMoveAndNoMoreFoodThanAllowed)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    stage.isFoodMission = true;
    stage.missionInfo = {{MissionType::Food, MissionKind::StrawberryCake, 3}};
    stage.foodSpawnLine.assign(9, true);
    stage.food_MaxExist = 2;
    stage.food_Interval = 1;
    stage.food_SpawnCnt = 1;
    h.StartStage(stage);
    MissionManager& m = *h.missions;
    // No move has been counted yet, so a request made straight after the start is refused.
    EXPECT_FALSE(m.CreatFoodItem(h.Cell(3, 0), true)) << "the interval has not passed yet";
    m.MissionInterval();
    EXPECT_EQ(m.food_Interval, 1);
    // The plain piece is taken out before a food piece is asked for in the same cell.
    h.Cell(3, 0)->ItemDestroy();
    ASSERT_TRUE(m.CreatFoodItem(h.Cell(3, 0), true));
    EXPECT_EQ(h.Cell(3, 0)->m_item->m_ItemType, ItemType::Misson_Food1);
    h.Cell(4, 0)->ItemDestroy();
    // One piece exists and food_MaxExist is 2, so the number allowed at once is not what refuses
    // this one.
    EXPECT_FALSE(m.CreatFoodItem(h.Cell(4, 0), true)) << "one food piece per move";
    // Ends the move that spawned: its spawn count returns to 0 and the interval starts again,
    // standing at 1 after this step.
    m.MissionInterval();
    EXPECT_EQ(m.food_SpawnCnt, 0);
    EXPECT_EQ(m.food_Interval, 1) << "reset, then one step";
    // Nothing was collected, so the drop from 3 to 2 comes from the one spawn: this list counts
    // pieces still to be spawned.
    EXPECT_EQ(m.List_MsInfo_Food[0].count, 2);
}

// Row 5 becomes four red in a row when the yellow at (2, 5) and the red above it swap.
void SetUpFour(MatchHarness& h)
{
    h.SetBoardText(RedOnCheckerboard({{0, 5}, {1, 5}, {3, 5}, {2, 4}}));
    // The checkerboard puts blue here, as 2 + 5 is odd. Swapped up to (2, 4), a blue piece would
    // join the blues at (1, 4) and (3, 4) in a second match; yellow matches nothing there.
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
}

TEST(MoveEnd, TheLastMoveFailsInTheFrameOfTheMissionStep)
{
    MatchHarness h;
    // With a single move, the swap below uses up the limit while the 9999 red goal stays open.
    h.StartStage(OpenGoalStage(5, 1));
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    SetUpFour(h);
    std::vector<StepPlay> plays;
    // Recording starts after the first rest, so plays holds only the steps of this move.
    RecordSteps(h, plays);
    SwapByTouch(h, 2, 5, 2, 4);
    // The frame limit ends the loop if the fail never comes; the assertion after it then reports
    // that.
    for (int f = 0; f < 600 && h.match->m_MatchState != MatchState::GameFail; ++f)
        h.Step();
    ASSERT_EQ(h.match->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(h.missions->m_FailType, FailType::Limit_Move);
    // The checks below read the last two entries, so at least two must exist.
    ASSERT_GE(plays.size(), 2u);
    EXPECT_EQ(plays.back().step, StepType::Fail);
    EXPECT_EQ(plays[plays.size() - 2].step, StepType::Mission);
    EXPECT_EQ(plays.back().frame, plays[plays.size() - 2].frame);
}

TEST(MoveEnd, FinishingEveryGoalClearsEvenOnTheLastMove)
{
    MatchHarness h;
    Stage stage = OpenGoalStage(5, 1);
    // Replaces the goal of 9999 with one that a single credit finishes.
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1}};
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    SetUpFour(h);
    SwapByTouch(h, 2, 5, 2, 4);
    // Three frames put the swap under way, so the credit arrives before the mission step looks at
    // the goals.
    h.Step(3);
    // Credit while the move resolves, as a burst piece would give it.
    h.missions->MissionApply(nullptr, MissionType::OrderN, MissionKind::Red);
    for (int f = 0; f < 600 && h.match->m_StepType != StepType::Clear; ++f)
        h.Step();
    EXPECT_EQ(h.match->m_StepType, StepType::Clear);
    // No moves are left and every goal is done, so both endings could apply; the clear has to win.
    EXPECT_EQ(h.match->m_MatchState, MatchState::BonusTime);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 0);
}

TEST(MoveEnd, ATimeBombAtZeroFailsAfterItsAnimation)
{
    MatchHarness h;
    // Twenty moves keep the move limit out of it, so only the bomb can end the stage.
    Stage stage = OpenGoalStage(5, 20);
    stage.TimeBomb_FirstCount = 1;
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    SetUpFour(h);
    // Column 7 lies away from the match in columns 0 to 3, so that burst leaves the bomb alone.
    // Blue is also the checkerboard's colour at (7, 0), so no new match arises.
    h.Cell(7, 0)->GenItem(ItemType::TimeBomb, ColorType::BLUE, false, false);
    ASSERT_EQ(TimeBombItem::m_Count, 1);
    SwapByTouch(h, 2, 5, 2, 4);
    int mission = -1;
    for (int f = 0; f < 900 && h.match->m_MatchState != MatchState::GameFail; ++f) {
        h.Step();
        if (mission < 0 && h.match->m_StepType == StepType::Mission)
            mission = f;
    }
    ASSERT_EQ(h.match->m_MatchState, MatchState::GameFail);
    EXPECT_EQ(h.missions->m_FailType, FailType::TimeBombOver);
    EXPECT_TRUE(h.missions->IsTimeBombOver);
}

} // namespace

namespace {

// One continue: the state at the failure, then the state expected once it has run.
struct ContinueCase {
    const char* name;
    GameContinueType type;
    int movesLeft;
    int bombBefore;
    int movesAfter;
    // A bomb below 5 is raised to 5, while a higher one keeps its value: 3 becomes 5 and 6 stays
    // 6.
    int bombAfter;
    // Special pieces the continue places after its moves.
    int pieces;
};

class Continue : public ::testing::TestWithParam<ContinueCase> {};

TEST_P(Continue, AddsMovesOneByOneAndRewindsTheBombs)
{
    const ContinueCase& c = GetParam();
    MatchHarness h;
    h.StartStage(OpenGoalStage(5, c.movesLeft));
    auto* bomb = dynamic_cast<TimeBombItem*>(h.Cell(4, 4)->GenItem(ItemType::TimeBomb, ColorType::RED, false, false));
    ASSERT_NE(bomb, nullptr);
    bomb->m_Value = c.bombBefore;
    // The failed state is set by hand, so the continue is tested without playing a move; both
    // settings must be undone by the end.
    h.missions->IsTimeBombOver = true;
    h.match->m_MatchState = MatchState::GameFail;
    h.missions->ContinueBonus(c.type);
    // Where no moves are added, as in 7 to 7, the limit is at its final value from the start and
    // the check inside could not hold.
    if (c.movesAfter > c.movesLeft) {
        h.Step();
        EXPECT_LT(h.match->m_CSD->limit_Move, c.movesAfter) << "moves come one at a time";
    }
    h.Advance(3.0f);
    EXPECT_EQ(h.match->m_CSD->limit_Move, c.movesAfter);
    EXPECT_EQ(bomb->m_Value, c.bombAfter);
    EXPECT_FALSE(h.missions->IsTimeBombOver);
    EXPECT_EQ(h.match->m_MatchState, MatchState::Playing);
    // Each match adds 1. The time bomb at (4, 4) has a type of its own and is not counted as a
    // placed piece.
    int placed = 0;
    for (Board* b : h.match->m_ListBoard)
        placed += b->m_item && (b->m_item->m_ItemType == ItemType::Bomb || b->m_item->m_ItemType == ItemType::Rainbow);
    EXPECT_EQ(placed, c.pieces);
}

// The bomb continues fill the moves up to 5 and never take any away: 2 becomes 5, while 7 stays 7.
INSTANTIATE_TEST_SUITE_P(Types, Continue,
    ::testing::Values(ContinueCase{"out_of_moves_low_bomb", GameContinueType::MovePlus, 0, 3, 5, 5, 0},
        ContinueCase{"out_of_moves_high_bomb", GameContinueType::MovePlus_Item2, 0, 6, 5, 6, 2},
        ContinueCase{"bomb_with_moves_to_spare", GameContinueType::Bomb_MovePlus, 7, 0, 7, 5, 0},
        ContinueCase{"bomb_tops_moves_up_to_five", GameContinueType::Bomb_MovePlus_Item1, 2, 0, 5, 5, 1}),
    [](const ::testing::TestParamInfo<ContinueCase>& info) { return std::string(info.param.name); });

} // namespace
