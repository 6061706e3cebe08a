#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/match/MatchManager.h"
#include "game/match/steps/BaseStep.h"

#include "engine/core/Time.h"

#include <gtest/gtest.h>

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
    for (int i = 2; i <= 6; ++i)
        EXPECT_EQ(plays[static_cast<std::size_t>(i)].frame, plays[1].frame);
    for (int i = 7; i <= 9; ++i)
        EXPECT_EQ(plays[static_cast<std::size_t>(i)].frame, plays[1].frame + 1);
    EXPECT_FALSE(BaseStep::isItemStep);
    EXPECT_EQ(h.match->m_CSD->limit_Move, 29);
}

TEST(MoveSteps, RecolourAfterTheMoveGoesBackToMatchingAndRestsWithoutTheOncePerMoveSteps)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    stage.panels[80].listinfo.push_back({PanelType::MagicColor, 1, 0, std::nullopt});
    h.StartStage(stage);
    h.Play();
    ASSERT_GE(StepUntilWait(h), 0);
    ASSERT_FALSE(Board::ListMagicColorBoard.empty());
    h.SetBoardText(RedOnCheckerboard(kFourAfterSwap));
    h.Cell(2, 5)->GenItem(ItemType::Normal, ColorType::YELLOW, false, false);

    std::vector<StepPlay> plays;
    RecordSteps(h, plays);
    SwapByTouch(h, 2, 5, 2, 4);
    ASSERT_GE(StepUntilWait(h), 0);

    using S = StepType;
    std::vector<S> kinds = Kinds(plays);
    ASSERT_GE(kinds.size(), 13u);
    EXPECT_EQ(std::vector<S>(kinds.begin(), kinds.begin() + 10),
        (std::vector<S>{S::Matching, S::TimeBomb, S::IceCream, S::ConveyerBelt, S::Chameleon, S::MagicColor,
            S::BearJump, S::BearSpawn, S::Mission, S::Matching}));
    // The spin holds the magic-colour step for frames before the bear steps.
    EXPECT_GT(plays[6].frame, plays[5].frame + 10);
    // The second rest has no player move behind it: TimeBomb hands straight to Mission.
    EXPECT_EQ(std::vector<S>(kinds.end() - 3, kinds.end()), (std::vector<S>{S::TimeBomb, S::Mission, S::Wait}));
    EXPECT_EQ(plays[plays.size() - 3].frame, plays.back().frame);
    for (std::size_t i = 10; i + 3 < kinds.size(); ++i)
        EXPECT_TRUE(kinds[i] == S::Matching || kinds[i] == S::TimeBomb || kinds[i] == S::Mission)
            << "once-per-move step " << static_cast<int>(kinds[i]) << " ran without a move";
}

} // namespace
