/*
 * Checks the arrows that show where pieces fall from: a wave that starts at the drop heads and
 * passes from cell to cell. The stage tests play a whole match up to the first wait for the player
 * and then follow timing, repetition and fading on touch. The GravityWave tests skip the match,
 * build a field with hand-made drop directions and start one arrow themselves. Playing and Alpha
 * read an arrow's state, and StartFrames turns a running wave into one start frame for each cell
 * it reached.
 */
#include "tests/game/board/BoardTestField.h"
#include "tests/game/match/MoveTestSupport.h"
#include "tests/support/MatchHarness.h"

#include "game/board/Board.h"
#include "game/board/GravityDisplayer.h"
#include "game/match/MatchManager.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

bool Playing(const Board* b)
{
    // A cell without a displayer counts as not playing. An arrow plays as long as its routine is
    // set, whether or not it can be seen.
    return b->m_GravityDisplayer && static_cast<bool>(b->m_GravityDisplayer->AnimationRoutine);
}

float Alpha(const Board* b)
{
    return b->m_GravityDisplayer->m_target->GetColor().a;
}

// Steps until the board waits for the player (the first wait plays the arrows).
void UntilWait(MatchHarness& h)
{
    // Gives up after 600 frames, 10 s of play, so a stage that never settles fails the check below
    // and does not hang.
    for (int i = 0; i < 600 && h.match->m_StepType != StepType::Wait; ++i)
        h.Step();
    ASSERT_EQ(h.match->m_StepType, StepType::Wait);
}

// The frame, counted from now, at which each cell's arrow first plays.
std::map<int, int> StartFrames(const std::vector<Board*>& cells, int frames, const std::function<void()>& step)
{
    std::map<int, int> start;
    // The cells are read before the step, so an arrow already playing on entry gets frame 0. Later
    // showings of the same arrow don't change its entry.
    for (int f = 0; f <= frames; ++f) {
        for (Board* b : cells)
            if (Playing(b) && !start.count(b->Index()))
                start[b->Index()] = f;
        step();
    }
    return start;
}

Stage AllFrom(DROP_DIR dir)
{
    Stage stage = OpenGoalStage(5, 30);
    stage.isUseGravity = true;
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{dir});
    return stage;
}

} // namespace

TEST(GravityArrows, TopDownStageShowsOneWaveDownEveryColumnAtTheFirstWaitOnly)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage(5, 30));
    h.Play();
    UntilWait(h);
    ASSERT_EQ(h.match->m_ListDropHead.size(), 9u);
    for (Board* head : h.match->m_ListDropHead)
        EXPECT_TRUE(Playing(head)) << "head " << head->Index();
    EXPECT_FALSE(Playing(h.Cell(4, 1)));

    const std::map<int, int> start = StartFrames(h.match->m_ListBoard, 120, [&] { h.Step(); });
    ASSERT_EQ(start.size(), 81u) << "the wave reaches every cell";
    // At 60 frames a second 0.12 s is 7.2 frames, so the next row starts at the 8th. The bottom
    // row is then 64 frames behind the top one, well within the 120 recorded.
    for (int y = 1; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            // 0.12 s after the cell above, at the first whole frame past it.
            EXPECT_EQ(start.at(x + 9 * y) - start.at(x + 9 * (y - 1)), 8) << x << "," << y;
    h.Advance(0.5f);
    for (Board* b : h.match->m_ListBoard) {
        EXPECT_FALSE(Playing(b));
        EXPECT_EQ(Alpha(b), 0) << "arrow " << b->Index() << " is gone";
    }
    EXPECT_TRUE(GravityDisplayer::UseDefaultGravity);

    // Idling never brings them back on such a stage.
    bool again = false;
    // 12 s is longer than the 8 s after which stages with their own directions repeat the wave, so
    // a repeat would be caught here.
    for (int f = 0; f < 60 * 12; ++f) {
        h.Step();
        again = again || Playing(h.Cell(3, 0));
    }
    EXPECT_FALSE(again);
}

TEST(GravityArrows, SidewaysHeadSlidesAlongTheFallAndRepeatsEveryEightSecondsOfWaiting)
{
    MatchHarness h;
    h.StartStage(AllFrom(DROP_DIR::L));
    h.Play();
    UntilWait(h);
    // Pieces enter from the left, so the heads are the nine cells of column 0, one for each row;
    // entry 4 is the cell at row 4.
    ASSERT_EQ(h.match->m_ListDropHead.size(), 9u);
    Board* head = h.Cell(0, 4);
    EXPECT_EQ(h.match->m_ListDropHead[4], head);
    EXPECT_FALSE(GravityDisplayer::UseDefaultGravity);

    h.Step(30);
    const engine::Vec3 p = head->m_GravityDisplayer->m_targetTransform->LocalPosition();
    EXPECT_GT(p.x, 0.2f) << "pieces come from the left, so the arrow slides right";
    EXPECT_LE(p.x, 0.52f);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(p.z, -10);
    EXPECT_TRUE(Playing(h.Cell(3, 4))) << "the wave runs along the row";

    // The first showing counts as the start of the wait: the next comes after 8 s.
    int frames = 30;
    // The first showing has to end before a new one can be recognised. The count starts at 30 for
    // the frames already stepped, so it still measures from the start of the wait.
    while (Playing(head) && frames < 600) {
        h.Step();
        ++frames;
    }
    int restart = -1;
    // The counter goes up after the body, so the frame just stepped is number frames + 1.
    for (; frames < 60 * 10 && restart < 0; ++frames) {
        h.Step();
        if (Playing(head))
            restart = frames + 1;
    }
    EXPECT_NEAR(restart / 60.0f, 8.0f, 0.05f);
    for (Board* other : h.match->m_ListDropHead)
        EXPECT_TRUE(Playing(other));
}

TEST(GravityArrows, TouchOnAPieceFadesEveryRunningArrowOut)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage(5, 30));
    h.Play();
    UntilWait(h);
    h.Step(20);
    std::vector<Board*> lit;
    // Arrows that are barely visible are left out, as their fading would be too small to compare.
    for (Board* b : h.match->m_ListBoard)
        if (Alpha(b) > 0.2f)
            lit.push_back(b);
    ASSERT_FALSE(lit.empty());

    h.engine.Press(h.Cell(4, 6)->GetBoardPos(), h.matchCamera);
    // Read without a step in between: the touch must stop the routines at once, while the fading
    // takes place over the following frames.
    for (Board* b : h.match->m_ListBoard)
        EXPECT_FALSE(Playing(b)) << b->Index();
    std::map<int, float> before;
    for (Board* b : lit)
        before[b->Index()] = Alpha(b);
    // 9 frames are 0.15 s: enough to lose more than a quarter of the opacity, not enough to
    // vanish. The 0.3 s after that must finish it.
    h.Step(9);
    for (Board* b : lit) {
        EXPECT_LT(Alpha(b), before[b->Index()] * 0.75f) << "fading " << b->Index();
        EXPECT_GT(Alpha(b), 0) << "but not gone yet " << b->Index();
    }
    h.Advance(0.3f);
    for (Board* b : h.match->m_ListBoard)
        EXPECT_EQ(Alpha(b), 0) << b->Index();
    h.engine.Release(h.Cell(4, 6)->GetBoardPos(), h.matchCamera);
}

namespace {

class GravityWave : public testing::Test {
protected:
    void Build(const std::vector<std::pair<int, std::vector<DROP_DIR>>>& dirs, std::vector<int> fixed = {})
    {
        stage.isUseGravity = true;
        stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
        // Cells not listed keep taking from above. A fixed cell gets its block on top of the floor
        // that is already in its list.
        for (const auto& [cell, list] : dirs)
            (*stage.DropDirs)[static_cast<std::size_t>(cell)] = list;
        for (int cell : fixed)
            stage.panels[static_cast<std::size_t>(cell)].listinfo.push_back({PanelType::Fixed_Block, 1, 0, std::nullopt});
        f.Build(stage);
    }

    BoardTestField f;
    Stage stage = BoardTestField::FloorStage();
};

} // namespace

TEST_F(GravityWave, FixedCellKeepsItsArrowStillButPassesTheWaveOn)
{
    Build({}, {3 + 9 * 2});
    Board* fixed = f.Cell(3, 2);
    ASSERT_TRUE(fixed->IsPanelFixed());
    f.Cell(3, 0)->m_GravityDisplayer->Play();
    // The resting place is taken before the wave arrives, so a slide of any size in any frame
    // counts as movement.
    const engine::Vec3 offset = fixed->m_GravityDisplayer->offset;
    bool moved = false, shown = false;
    const std::map<int, int> start = StartFrames(f.match->m_ListBoard, 90, [&] {
        f.harness.Step();
        if (Playing(fixed))
            moved = moved || !(fixed->m_GravityDisplayer->m_targetTransform->LocalPosition() == offset);
        shown = shown || Alpha(fixed) > 0;
    });
    ASSERT_TRUE(start.count(fixed->Index()));
    ASSERT_TRUE(start.count(3 + 9 * 3));
    // The cell below the fixed one starts the usual 8 frames later, so the still arrow keeps its
    // full share of the timing.
    EXPECT_EQ(start.at(3 + 9 * 3) - start.at(fixed->Index()), 8);
    EXPECT_FALSE(moved);
    EXPECT_FALSE(shown);
    EXPECT_EQ(Alpha(fixed), 0);
    EXPECT_EQ(start.count(4), 0u) << "only the column it feeds";
}

TEST_F(GravityWave, DropDataThatLoopsBackEndsTheWave)
{
    // (4, 1) also takes from its right, and (5, 1) from its left: each feeds the other.
    Build({{4 + 9, {DROP_DIR::U, DROP_DIR::R}}, {5 + 9, {DROP_DIR::L}}});
    f.Cell(4, 0)->m_GravityDisplayer->Play();
    const std::map<int, int> start = StartFrames(f.match->m_ListBoard, 120, [&] { f.harness.Step(); });
    // Cell (5, 1) takes from the left alone, so the wave can reach column 5 just by way of (4, 1).
    EXPECT_TRUE(start.count(5 + 9));
    EXPECT_TRUE(start.count(5 + 9 * 8)) << "the wave still runs down the column below";
    // Each hop takes 8 frames, so a wave still passing between the two cells would go round many
    // times in these 3 s and leave an arrow playing.
    f.harness.Advance(3.0f);
    for (Board* b : f.match->m_ListBoard)
        EXPECT_FALSE(Playing(b)) << "still going round at " << b->Index();
}
