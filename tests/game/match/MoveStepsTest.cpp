/*
 * Checks the order and the frames in which the steps run after a player's move, and what single
 * steps do to the board. Each test brings an open stage to rest, lays out a row that one swap
 * turns into four reds, swaps and waits for the next rest. The order tests wrap the controller's
 * steps in recorders just before the swap, so the first recorded step is the move's own Matching.
 * The table-driven tests compare the board before and after the move instead.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"
#include "game/match/steps/BaseStep.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Row 5 becomes four red in a row when the yellow at (2, 5) and the red above it swap.
const std::vector<std::pair<int, int>> kFourAfterSwap = {{0, 5}, {1, 5}, {3, 5}, {2, 4}};

TEST(MoveSteps, PlainMoveRunsTheOncePerMoveStepsAtRestThenWaits)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage());
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);

    std::vector<StepPlay> plays;
    RecordSteps(h, plays);
    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);

    using S = StepType;
    ASSERT_EQ(Kinds(plays), (std::vector<S>{S::Matching, S::TimeBomb, S::IceCream, S::ConveyerBelt, S::Chameleon,
                                S::MagicColor, S::BearJump, S::BearSpawn, S::Mission, S::Wait}));
    // Matching holds for several frames; then TimeBomb to BearJump run in one frame, the rest in the next.
    EXPECT_GT(plays[1].frame, plays[0].frame + 5);
    // Entries 2 to 6 are IceCream to BearJump and share the frame of TimeBomb, entry 1.
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(plays[static_cast<std::size_t>(i)].frame, plays[1].frame);
    // Entries 7 to 9 are BearSpawn, Mission and Wait.
    for (int i = 7; i <= 9; ++i)
        EXPECT_EQ(plays[static_cast<std::size_t>(i)].frame, plays[1].frame + 1);
    EXPECT_FALSE(BaseStep::isItemStep);
    // One move of the default 30 was used.
    EXPECT_EQ(h.match->m_CSD->limit_Move, 29);
}

TEST(MoveSteps, RecolourAfterTheMoveGoesBackToMatchingAndRestsWithoutTheOncePerMoveSteps)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    // Cell 80 is the bottom right corner, (8, 8), away from the match in row 5.
    stage.panels[80].listinfo.push_back({PanelType::MagicColor, 1, 0, std::nullopt});
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    // Without a listed board the magic-colour step would have nothing to recolour, and the test
    // would prove nothing.
    ASSERT_FALSE(Board::ListMagicColorBoard.empty());
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);

    std::vector<StepPlay> plays;
    RecordSteps(h, plays);
    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);

    using S = StepType;
    std::vector<S> kinds = Kinds(plays);
    // Ten leading and three closing steps are compared separately; with at least 13 the two ranges
    // cannot overlap.
    ASSERT_GE(kinds.size(), 13u);
    EXPECT_EQ(std::vector<S>(kinds.begin(), kinds.begin() + 10),
        (std::vector<S>{S::Matching, S::TimeBomb, S::IceCream, S::ConveyerBelt, S::Chameleon, S::MagicColor,
            S::BearJump, S::BearSpawn, S::Mission, S::Matching}));
    // The spin holds the magic-colour step for frames before the bear steps.
    EXPECT_GT(plays[6].frame, plays[5].frame + 10);
    // The second rest has no player move behind it: TimeBomb hands straight to Mission.
    EXPECT_EQ(std::vector<S>(kinds.end() - 3, kinds.end()), (std::vector<S>{S::TimeBomb, S::Mission, S::Wait}));
    EXPECT_EQ(plays[plays.size() - 3].frame, plays.back().frame);
    // Covers what lies between the first ten and the last three entries; with exactly 13 the loop
    // does not run.
    for (std::size_t i = 10; i + 3 < kinds.size(); ++i)
        EXPECT_TRUE(kinds[i] == S::Matching || kinds[i] == S::TimeBomb || kinds[i] == S::Mission)
            << "once-per-move step " << static_cast<int>(kinds[i]) << " ran without a move";
}

} // namespace

namespace {

struct PerMoveCase {
    const char* name;
    // May be empty, in which case the open stage is used as it is.
    std::function<void(Stage&)> stage;
    // Sets the board up after the stage has come to rest; returns what to compare after the move.
    std::function<int(MatchHarness&)> before;
    // Receives the number that before returned. It returns void, which the fatal ASSERT checks
    // inside it require.
    std::function<void(MatchHarness&, int)> after;
};

class PerMoveSteps : public ::testing::TestWithParam<PerMoveCase> {};

TEST_P(PerMoveSteps, ChangeTheBoardOnceAfterAPlayerMove)
{
    const PerMoveCase& c = GetParam();
    MatchHarness h;
    Stage stage = OpenGoalStage();
    if (c.stage)
        c.stage(stage);
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);
    // Runs after the checkerboard is laid, since the text would otherwise overwrite the pieces a
    // case places.
    int value = c.before(h);
    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);
    c.after(h, value);
}

int IceCreamBlocks(MatchHarness& h)
{
    int n = 0;
    // Counts cells, not layers, so a block of 2 layers adds 1.
    for (Board* b : h.match->m_ListBoard)
        n += b->GetPanel(PanelType::IceCream_Block) ? 1 : 0;
    return n;
}

INSTANTIATE_TEST_SUITE_P(Steps, PerMoveSteps,
    ::testing::Values(
        PerMoveCase{"chameleon_takes_another_colour", nullptr,
            [](MatchHarness& h) {
                h.Cell(7, 1)->GenItem(ItemType::Chameleon, ColorType::PURPLE, false, false);
                return 0;
            },
            [](MatchHarness& h, int) {
                // Searches the whole board rather than reading (7, 1), so the check does not
                // depend on where the piece ends up.
                Item* chameleon = nullptr;
                for (Board* b : h.match->m_ListBoard)
                    if (b->m_item && b->m_item->m_ItemType == ItemType::Chameleon)
                        chameleon = b->m_item;
                ASSERT_NE(chameleon, nullptr);
                EXPECT_NE(chameleon->m_Color, ColorType::PURPLE);
            }},
        PerMoveCase{"ice_cream_grows_when_not_hit",
            [](Stage& s) {
                // Cells are numbered x + 9 * y, so this is cell 16, at (7, 1). It starts without a
                // piece, and the swap's match in row 5 does not reach it.
                s.panels[7 + 9 * 1].listinfo.push_back({PanelType::IceCream_Block, 2, 0, std::nullopt});
                s.items[7 + 9 * 1] = ItemType::None;
            },
            [](MatchHarness& h) { return IceCreamBlocks(h); },
            [](MatchHarness& h, int before) { EXPECT_EQ(IceCreamBlocks(h), before + 1); }},
        PerMoveCase{"bear_jumps_one_cell_up",
            [](Stage& s) {
                s.isBearMission = true;
                s.missionInfo.push_back({MissionType::Bear, MissionKind::Bear, 5});
            },
            [](MatchHarness& h) {
                // Colours the exchange cannot line up with.
                h.Cell(7, 7)->GenItem(ItemType::JellyBear, ColorType::YELLOW, false, false);
                // Purple occurs nowhere on the checkerboard, so this piece can be recognised when
                // it turns up at (7, 7).
                h.Cell(7, 6)->GenItem(ItemType::Normal, ColorType::PURPLE, false, false);
                return 0;
            },
            [](MatchHarness& h, int) {
                ASSERT_NE(h.Cell(7, 6)->m_item, nullptr);
                EXPECT_EQ(h.Cell(7, 6)->m_item->m_ItemType, ItemType::JellyBear);
                // The jump is an exchange: the bear goes up a row and the purple piece takes its
                // old cell.
                ASSERT_NE(h.Cell(7, 7)->m_item, nullptr);
                EXPECT_EQ(h.Cell(7, 7)->m_item->m_Color, ColorType::PURPLE) << "the piece above went down";
            }}),
    [](const ::testing::TestParamInfo<PerMoveCase>& info) { return std::string(info.param.name); });

} // namespace
