/*
 * Checks how pieces fall: where they come to rest, which side feeds a blocked cell, how fast they
 * move and when a walk may be skipped. Most tests start a stage, empty some cells and let the
 * refill walks and engine frames alternate until the board settles. The speed rules are also
 * tested on a bare ItemDrop, without a board. The last part turns to stages with their own drop
 * directions, including ones that lead in a circle.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/ItemDrop.h"
#include "game/match/MatchManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <tuple>
#include <vector>

namespace {

// The refill of the matching step without its match detection, so nothing bursts.
void Refill(MatchHarness& h, int frames)
{
    // The walks from the drop starts run before each frame, so a cell emptied by the previous
    // frame's movement is filled again in the next round.
    for (int f = 0; f < frames; ++f) {
        for (Board* start : h.match->m_ListDropStart)
            start->GravityDropItemRow(nullptr);
        h.Step();
    }
}

bool AtRest(MatchHarness& h)
{
    for (Board* b : h.match->m_ListBoard)
        if (b->IsDropAnim)
            return false;
    return true;
}

// One row of the table for the Falling test. stage and check may be null and are then skipped;
// setup is always called and may return null when no single piece is followed, in which case x and
// y are not read.
struct FallCase {
    const char* name;
    // Changes the stage before it starts.
    std::function<void(Stage&)> stage;
    // Changes the filled board; returns the piece to follow and where it must end.
    std::function<Item*(MatchHarness&, int& x, int& y)> setup;
    // Extra checks on the board at rest.
    std::function<void(MatchHarness&)> check;
};

class Falling : public ::testing::TestWithParam<FallCase> {};

TEST_P(Falling, PiecesEndWhereTheRulesSendThem)
{
    const FallCase& c = GetParam();
    MatchHarness h;
    Stage stage = OpenGoalStage();
    if (c.stage)
        c.stage(stage);
    // Order matters here: the stage function changes data that the start reads, while setup needs
    // the filled cells that the start produces.
    h.StartStage(stage);
    int x = 0, y = 0;
    Item* followed = c.setup(h, x, y);
    // 240 frames are 4 s of play at 60 frames a second; the check that follows fails if something
    // is still falling by then.
    Refill(h, 240);
    ASSERT_TRUE(AtRest(h));
    if (followed) {
        ASSERT_NE(h.Cell(x, y)->m_item, nullptr);
        EXPECT_EQ(h.Cell(x, y)->m_item, followed) << "the followed piece is not at " << x << "," << y;
        // A cell may own the piece while it is still drawn elsewhere, so the position is compared
        // as well as the pointer.
        engine::Vec3 p = followed->GetTransform().Position();
        engine::Vec3 at = h.Cell(x, y)->GetBoardPos();
        EXPECT_NEAR(p.x, at.x, 1e-4);
        EXPECT_NEAR(p.y, at.y, 1e-4);
    }
    if (c.check)
        c.check(h);
}

void MakeHole(Stage& stage, int x, int y)
{
    // Assigning the list drops the floor panel that was there; the cell is then an empty panel and
    // nothing else. The starting item is removed with it.
    stage.panels[static_cast<std::size_t>(x + 9 * y)].listinfo = {{PanelType::Default_Empty, -1, 0, std::nullopt}};
    stage.items[static_cast<std::size_t>(x + 9 * y)] = ItemType::None;
}

INSTANTIATE_TEST_SUITE_P(Refill, Falling,
    ::testing::Values(
        FallCase{"straight_refill", nullptr,
            [](MatchHarness& h, int& x, int& y) {
                // Two cells are emptied below row 6, so this piece falls two rows to row 8, and
                // two new pieces are needed at the top of the column.
                Item* above = h.Cell(4, 6)->m_item;
                h.Cell(4, 8)->ItemDestroy();
                h.Cell(4, 7)->ItemDestroy();
                x = 4, y = 8;
                return above;
            },
            [](MatchHarness& h) {
                for (int y = 0; y < 9; ++y)
                    EXPECT_NE(h.Cell(4, y)->m_item, nullptr) << "row " << y;
            }},
        FallCase{"hole_crossed_straight", [](Stage& s) { MakeHole(s, 4, 4); },
            [](MatchHarness& h, int& x, int& y) {
                // Rows 5 to 7 each move down one, which empties (4, 5). The next piece above it is
                // at (4, 3), on the far side of the hole, so it must end at row 5.
                Item* above = h.Cell(4, 3)->m_item;
                h.Cell(4, 8)->ItemDestroy();
                x = 4, y = 5;
                return above;
            },
            [](MatchHarness& h) { EXPECT_EQ(h.Cell(4, 4)->m_item, nullptr) << "a hole holds nothing"; }},
        FallCase{"side_drop_under_a_block", [](Stage& s) { s.panels[4 + 9 * 3].listinfo.push_back({PanelType::Fixed_Block, 1, 0, std::nullopt}); },
            [](MatchHarness& h, int& x, int& y) {
                // The block at (4, 3) cuts off the way from above, so (4, 4) must be fed
                // diagonally. Setting the side first makes the source certain: upper left, which
                // is (3, 3).
                h.Cell(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
                Item* left = h.Cell(3, 3)->m_item;
                h.Cell(4, 4)->ItemDestroy();
                x = 4, y = 4;
                return left;
            },
            nullptr},
        FallCase{"creator_makes_pieces_and_keeps_its_own",
            [](Stage& s) { s.panels[4 + 9 * 2].listinfo.push_back({PanelType::Creator_Sprial, 1, 0, std::nullopt}); },
            [](MatchHarness& h, int& x, int& y) {
                // Cell (4, 3) is refilled although the creator's own piece stays put, so the piece
                // that appears there has to be a new one.
                Item* own = h.Cell(4, 2)->m_item;
                h.Cell(4, 3)->ItemDestroy();
                x = 4, y = 2;
                return own;
            },
            [](MatchHarness& h) {
                ASSERT_NE(h.Cell(4, 3)->m_item, nullptr);
                EXPECT_EQ(h.Cell(4, 3)->m_item->m_ItemType, ItemType::Normal);
            }},
        FallCase{"closed_spawn_line_leaves_the_column_empty", [](Stage& s) { s.defaultSpawnLine[4] = false; },
            [](MatchHarness& h, int& x, int& y) {
                // With no new piece entering, the column moves down by one: the top piece ends at
                // row 1 and row 0 stays empty.
                Item* top = h.Cell(4, 0)->m_item;
                h.Cell(4, 8)->ItemDestroy();
                x = 4, y = 1;
                return top;
            },
            [](MatchHarness& h) { EXPECT_EQ(h.Cell(4, 0)->m_item, nullptr); }},
        FallCase{"warp_carries_a_piece_to_its_exit",
            [](Stage& s) {
                s.panels[2 + 9 * 8].listinfo.push_back({PanelType::Warp_In, 0, 1, std::nullopt});
                s.panels[6 + 9 * 0].listinfo.push_back({PanelType::Warp_Out, 0, 1, std::nullopt});
            },
            [](MatchHarness& h, int&, int&) {
                // The piece is given a known colour and the exit is emptied to make room for it.
                // It is recognised later by colour and warp count, so no piece is returned to
                // follow.
                h.Cell(2, 8)->GenItem(ItemType::Normal, ColorType::PURPLE, false, false);
                h.Cell(6, 0)->ItemDestroy();
                return nullptr;
            },
            [](MatchHarness& h) {
                ASSERT_NE(h.Cell(6, 0)->m_item, nullptr);
                EXPECT_EQ(h.Cell(6, 0)->m_item->m_Color, ColorType::PURPLE);
                EXPECT_EQ(h.Cell(6, 0)->m_item->m_WarpPassCount, 1);
                EXPECT_NE(h.Cell(2, 8)->m_item, nullptr) << "the entrance refills from above";
            }}),
    [](const ::testing::TestParamInfo<FallCase>& info) { return std::string(info.param.name); });

TEST(SideDrop, TheSecondChoiceFlipsTheSideSoDropsAlternate)
{
    MatchHarness h;
    Stage stage = OpenGoalStage();
    stage.panels[4 + 9 * 3].listinfo.push_back({PanelType::Fixed_Block, 1, 0, std::nullopt});
    h.StartStage(stage);
    Board* cell = h.Cell(4, 4);
    cell->ItemDestroy();
    cell->Side_Dir = SQR_DIR::TOPLEFT;
    EXPECT_EQ(cell->SideDrop(cell), h.Cell(3, 3));
    EXPECT_EQ(cell->Side_Dir, SQR_DIR::TOPLEFT);
    // With the preferred side empty, the next call has to take the other one, and this is what
    // turns the preference round. The left piece put back later does not win it again.
    h.Cell(3, 3)->ItemDestroy();
    EXPECT_EQ(cell->SideDrop(cell), h.Cell(5, 3));
    EXPECT_EQ(cell->Side_Dir, SQR_DIR::TOPRIGHT);
    h.Cell(3, 3)->GenItem(ItemType::Normal, ColorType::RED, false, false);
    EXPECT_EQ(cell->SideDrop(cell), h.Cell(5, 3)) << "right is preferred now";
}

TEST(FallMotion, ANewPieceWaitsForItsScaleUpThenAcceleratesFromItsStartSpeed)
{
    MatchHarness h;
    h.StartStage(OpenGoalStage());
    Board* top = h.Cell(4, 0);
    top->ItemDestroy();
    ASSERT_TRUE(top->TopSpawnItem());
    Item* piece = top->m_item;
    ASSERT_NE(piece, nullptr);
    float startY = piece->GetTransform().Position().y;
    EXPECT_NEAR(startY, top->GetBoardPos().y + 0.72f, 1e-4) << "spawned one cell above the field";
    EXPECT_TRUE(piece->m_CreateAnim);
    int waited = 0;
    // The loop stops at the first frame that moves the piece, and that frame is counted. The 0.1 s
    // wait is 6 frames at 60 a second; the limit of 30 ends the loop if the piece never moves.
    while (piece->GetTransform().Position().y == startY && waited < 30) {
        h.Step();
        ++waited;
    }
    EXPECT_GE(waited, 6) << "the 0.1 s scale-up comes first";
    EXPECT_LE(waited, 8);
    float y1 = piece->GetTransform().Position().y;
    h.Step();
    float y2 = piece->GetTransform().Position().y;
    // Distance in one frame is speed over 60: 7.44 / 60 = 0.124 in the first and 7.52 / 60, about
    // 0.1253, in the second.
    EXPECT_NEAR(startY - y1, (7.4f + 0.04f) / 60.0f, 1e-4);
    EXPECT_NEAR(y1 - y2, (7.4f + 0.04f + 0.08f) / 60.0f, 1e-4);
}

TEST(FallMotion, SpeedsGrowByTheirRuleAndNeverPassTheCap)
{
    ItemDrop created;
    created.Init();
    created.CreateDrop = true;
    // The first call adds 0.04 to the start speed of 7.4, the second adds 0.08.
    EXPECT_FLOAT_EQ(created.Accelerate(false), 7.44f);
    EXPECT_FLOAT_EQ(created.Accelerate(false), 7.52f);
    ItemDrop sideways;
    sideways.Init();
    sideways.CreateDrop = true;
    // A diagonal step is longer by the square root of 2, and the increment is scaled by it while
    // the start speed is not.
    EXPECT_NEAR(sideways.Accelerate(true), 7.4f + 0.04f * 1.4142135f, 1e-5);
    ItemDrop moving;
    moving.Init();
    // A piece that was already on the board starts far slower. Its second call adds 0.14, but once
    // it has left its first cell the call adds 0.07.
    EXPECT_FLOAT_EQ(moving.Accelerate(false), 0.67f);
    EXPECT_FLOAT_EQ(moving.Accelerate(false), 0.81f);
    moving.FirstBoardDrop = false;
    EXPECT_FLOAT_EQ(moving.Accelerate(false), 0.88f) << "past its first cell the increment is constant";
    // From 7.52 at 0.08 a call, the cap of 16 is 106 calls away, so 2000 leave no doubt that the
    // speed stops there.
    for (int i = 0; i < 2000; ++i)
        created.Accelerate(false);
    EXPECT_FLOAT_EQ(created.C_Speed, 16.0f);
}

} // namespace

namespace {

Stage GravityStage()
{
    Stage stage = OpenGoalStage();
    stage.isUseGravity = true;
    // Each of the 81 cells takes its pieces from the cell above it. The direction names the side a
    // piece comes from, not the one it goes to.
    stage.DropDirs = std::vector<std::vector<DROP_DIR>>(81, std::vector<DROP_DIR>{DROP_DIR::U});
    return stage;
}

// Drop directions that lead in a circle (loaded stages refuse them, but cells can be turned
// during play) must end the walks, not recurse or loop for ever.
// What the refill walk may change on every cell: the piece, the current direction, the side
// a diagonal drop tries first.
std::vector<std::tuple<Item*, int, SQR_DIR>> WalkState(MatchHarness& h)
{
    std::vector<std::tuple<Item*, int, SQR_DIR>> out;
    for (Board* b : h.match->m_ListBoard)
        out.emplace_back(b->m_item, b->SeleteDropIndex, b->Side_Dir);
    return out;
}

// The refill skips a walk it judges idle; on shipped fields with holes, warps, creators and
// cells fed from several sides, every such walk, run anyway, changes nothing and draws nothing.
TEST(RefillSkip, AWalkJudgedIdleChangesNothing)
{
    for (int number : {2, 204, 211, 281}) {
        SCOPED_TRACE("stage " + std::to_string(number));
        MatchHarness h;
        h.StartStage(number);
        int n = 0;
        // The counter moves on for cells that hold a piece, so the first, fifth, ninth piece and
        // so on are removed and empty cells don't shift the pattern.
        for (Board* b : h.match->m_ListBoard)
            if (b->m_item && n++ % 4 == 0)
                b->ItemDestroy();
        int idle = 0, busy = 0;
        for (int frame = 0; frame < 150; ++frame) {
            for (Board* start : h.match->m_ListDropStart) {
                // Walks judged busy run as in play, which keeps the board changing and gives the
                // idle judgement new states to be tested on.
                if (start->DropWalkMayChange()) {
                    ++busy;
                    start->GravityDropItemRow(nullptr);
                    continue;
                }
                ++idle;
                const auto before = WalkState(h);
                // The generator is seeded before the walk and seeded alike afterwards. If the walk
                // drew a number, the draw after it would be the second of the sequence and not
                // match the first.
                engine::Random::Seed(static_cast<std::uint32_t>(frame));
                start->GravityDropItemRow(nullptr);
                const std::uint32_t drawn = engine::Random::Next();
                engine::Random::Seed(static_cast<std::uint32_t>(frame));
                ASSERT_EQ(drawn, engine::Random::Next()) << "an idle walk drew a number, frame " << frame;
                ASSERT_EQ(WalkState(h), before) << "an idle walk changed the board, frame " << frame;
            }
            h.Step();
        }
        // Both counters must have moved, or the stage would not have tried both answers of the
        // judgement.
        EXPECT_GT(idle, 0);
        EXPECT_GT(busy, 0);
    }
}

TEST(FallGuards, CyclicDropPathsAndHoleRingsEndTheirWalks)
{
    MatchHarness h;
    Stage stage = GravityStage();
    MakeHole(stage, 6, 4);
    MakeHole(stage, 6, 5);
    h.StartStage(stage);
    ASSERT_EQ(h.match->m_MatchState, MatchState::PrepareGame);
    // Replaces a cell's directions while the stage is running. The list then has one entry, so the
    // current index must go back to 0 to stay inside it.
    auto turn = [&](int x, int y, DROP_DIR d) {
        h.Cell(x, y)->m_PossibleDropDirs = {d};
        h.Cell(x, y)->SeleteDropIndex = 0;
    };
    // Cell (4, 4) now takes from (4, 5) and (4, 5) from (4, 4), a circle of two. The holes at (6,
    // 4) and (6, 5) form the same circle without any piece in it.
    turn(4, 4, DROP_DIR::D);
    turn(4, 5, DROP_DIR::U);
    turn(6, 4, DROP_DIR::D);
    turn(6, 5, DROP_DIR::U);

    // Both cells of the circle are emptied, so the walk finds no piece to stop at. These calls
    // have no check of their own: returning at all is the result.
    h.Cell(4, 4)->ItemDestroy();
    h.Cell(4, 5)->ItemDestroy();
    h.Cell(4, 4)->GravityDropItemRow(nullptr);
    h.Cell(4, 5)->CheckLastDrop();

    Board* ring = h.Cell(6, 6)->GetDropBoard();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->IsEmptyPanel()) << "the walk over the ring of holes stops at one of them";
    h.Cell(6, 6)->ItemDestroy();
    h.Cell(6, 6)->GravityDropItemRow(nullptr);

    // Whatever moved, no piece stands in two cells.
    std::set<const Item*> seen;
    // insert reports false when the piece was already seen, which means two cells claim the same
    // one.
    for (Board* b : h.match->m_ListBoard)
        if (b->m_item) {
            EXPECT_TRUE(seen.insert(b->m_item).second) << "cell " << b->Index();
        }
}

} // namespace
