/*
 * Checks panels that carry or cover pieces: conveyer belts, warp pairs, and the masks of holes and
 * source cells. A belt is described as a list of cells, which the fixture writes into a stage and
 * builds; Move then prepares the panels, moves them, lets time pass and stops them. Belt panels
 * are reached through the static Board::ListConveyerBeltPanel, so the stage has to be built first.
 * The warp and hole tests look at links, pictures, effects and depth offsets instead.
 */
#include "tests/game/board/panels/PanelTestField.h"

#include "game/board/Item.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/board/panels/CreatorEmptyPanel.h"
#include "game/board/panels/EmptyPanel.h"
#include "game/board/panels/WarpInPanel.h"
#include "game/board/panels/WarpOutPanel.h"
#include "game/core/ConveyerBeltInfo.h"
#include "game/ui/UIMask.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Dir = ConveyerBeltDir;

// cell counts row by row with nine to a row, so 72 is the first cell of row 8. in is the side a
// piece enters by and out the side it leaves by.
struct BeltCell {
    int cell;
    ConveyerBeltType type;
    Dir in;
    Dir out;
};

class Belts : public testing::Test {
protected:
    // Builds a stage whose only belt runs through cells in order.
    void Build(const std::vector<BeltCell>& belt)
    {
        Stage stage = BoardTestField::FloorStage();
        for (const BeltCell& c : belt) {
            ConveyerBeltInfo info;
            info.Type = c.type;
            info.Dir_In = c.in;
            info.Dir_Out = c.out;
            // Each cell carries the index of the belt's first cell, 72 for Straight, so the cells
            // of one belt share one value.
            info.WaropIndex = belt.front().cell;
            stage.panels[static_cast<std::size_t>(c.cell)].listinfo.push_back(
                {PanelType::ConveyerBelt, 1, 0, info.ToText()});
        }
        t.f.Build(stage);
        t.f.match->ConveyerBeltAddSetting();
    }

    // One move as the conveyor step runs it; the number of completions still missing after it.
    int Move(float seconds = 1.0f)
    {
        int running = 0;
        // Preparing is a loop of its own, so no panel is prepared after another has begun to hand
        // its piece on.
        for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel)
            p->ConveyerBeltInItSetting();
        for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel) {
            // Counted up before the call because a cell with no piece to wait for reports at once,
            // inside ConveyerBeltMove.
            ++running;
            p->ConveyerBeltMove([&running] { --running; });
        }
        // The callbacks refer to the local counter, so the time given must cover the whole move;
        // the default of one second does.
        t.f.harness.Advance(seconds);
        for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel)
            p->ConveyerBeltStop();
        return running;
    }

    Item* Put(int cell, ColorType colour) { return t.f.Cell(cell)->GenItem(ItemType::Normal, colour, false, false); }

    PanelTestField t;
};

// A straight belt along row 8: 72 -> 73 -> 74, leaving through the right.
const std::vector<BeltCell> Straight = {
    {72, ConveyerBeltType::Start, Dir::Left, Dir::Right},
    {73, ConveyerBeltType::Mid, Dir::Left, Dir::Right},
    {74, ConveyerBeltType::End, Dir::Left, Dir::Right},
};

} // namespace

TEST_F(Belts, EveryPieceMovesOneCellAndTheLastComesBackInAtTheStart)
{
    Build(Straight);
    ConveyerBeltPanel* start = t.f.Cell(72)->GetConveyerBeltPanel();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->m_EndBoard, t.f.Cell(74));
    Item* red = Put(72, ColorType::RED);
    Item* yellow = Put(73, ColorType::YELLOW);
    Item* green = Put(74, ColorType::GREEN);
    t.f.harness.Advance(0.2f);

    // Red goes from 72 to 73 and yellow from 73 to 74; green leaves at 74 and its like comes in at
    // 72. A result of 0 means all three cells reported.
    EXPECT_EQ(Move(), 0);
    EXPECT_EQ(t.f.Cell(73)->m_item, red);
    EXPECT_EQ(red->m_Board, t.f.Cell(73));
    EXPECT_EQ(t.f.Cell(74)->m_item, yellow);
    // The piece that left at the end is gone; a piece of its kind and colour came in at the start.
    EXPECT_FALSE(green->GetObject().ActiveSelf());
    Item* again = t.f.Cell(72)->m_item;
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->m_ItemType, ItemType::Normal);
    EXPECT_EQ(again->m_Color, ColorType::GREEN);
    for (int cell : {72, 73, 74}) {
        Board* b = t.f.Cell(cell);
        EXPECT_TRUE(b->IsMatchingCheck) << cell;
        engine::Vec3 p = b->m_item->GetTransform().Position(), home = b->GetBoardPos();
        EXPECT_FLOAT_EQ(p.x, home.x) << cell;
        EXPECT_FLOAT_EQ(p.y, home.y) << cell;
    }

    // Two more moves bring the order round: each piece keeps its place in the loop.
    EXPECT_EQ(Move(), 0);
    EXPECT_EQ(Move(), 0);
    // Three moves on a loop of three cells bring red from 72 through 73 and 74 back to 72.
    EXPECT_EQ(t.f.Cell(72)->m_item->m_Color, ColorType::RED);
    EXPECT_EQ(t.f.Cell(73)->m_item->m_Color, ColorType::YELLOW);
    EXPECT_EQ(t.f.Cell(74)->m_item->m_Color, ColorType::GREEN);
}

TEST_F(Belts, AnEmptyPlaceIsPassedAlongAndTheMoveStillCompletes)
{
    Build(Straight);
    Put(72, ColorType::RED);
    Put(74, ColorType::BLUE);
    // Read as cells 72, 73, 74: red, none, blue becomes blue, red, none, and after the second move
    // none, blue, red. The gap travels like a piece.
    EXPECT_EQ(Move(), 0);
    EXPECT_EQ(t.f.Cell(73)->m_item->m_Color, ColorType::RED);
    EXPECT_EQ(t.f.Cell(74)->m_item, nullptr);
    EXPECT_EQ(t.f.Cell(72)->m_item->m_Color, ColorType::BLUE);

    EXPECT_EQ(Move(), 0);
    EXPECT_EQ(t.f.Cell(72)->m_item, nullptr);
    EXPECT_EQ(t.f.Cell(73)->m_item->m_Color, ColorType::BLUE);
    EXPECT_EQ(t.f.Cell(74)->m_item->m_Color, ColorType::RED);
}

TEST_F(Belts, TheEndCompletesOnlyOnceItsArrivingPieceHasSettled)
{
    Build(Straight);
    Put(73, ColorType::RED);
    // The first phases of Move are repeated here by hand, because the count has to be read right
    // after the start and in the middle of the move.
    int running = 0;
    for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel)
        p->ConveyerBeltInItSetting();
    for (ConveyerBeltPanel* p : Board::ListConveyerBeltPanel) {
        ++running;
        p->ConveyerBeltMove([&running] { --running; });
    }
    // The start and the empty mid cell are done at once; the end waits for the red piece.
    EXPECT_EQ(running, 1);
    // The red piece is still on its way after 0.3 seconds and has settled by 0.8.
    t.f.harness.Advance(0.3f);
    EXPECT_EQ(running, 1);
    t.f.harness.Advance(0.5f);
    EXPECT_EQ(running, 0);
}

TEST_F(Belts, CornersShowTheirPictureMirroredUnlessTheyTurnTheNaturalWay)
{
    // The sides run Left, Top, Right, Bottom and round again. Entering at Top and leaving by Left
    // is unmirrored, as Top follows Left; entering at Left and leaving by Top is mirrored, as
    // Right follows Top.
    struct Case {
        Dir in, out;
        bool mirrored;
    };
    // Unmirrored when the side after Dir_Out (Bottom is followed by Left) is Dir_In.
    const Case cases[] = {
        {Dir::Top, Dir::Left, false}, {Dir::Right, Dir::Top, false}, {Dir::Bottom, Dir::Right, false},
        {Dir::Left, Dir::Bottom, false}, {Dir::Left, Dir::Top, true}, {Dir::Bottom, Dir::Left, true},
        {Dir::Top, Dir::Right, true}, {Dir::Right, Dir::Bottom, true}};
    std::vector<BeltCell> belt;
    int cell = 0;
    // The cases take cells 0 to 7 in order, so a case's index is also its cell; the straight piece
    // gets cell 8. The belt has no start or end, as nothing moves here.
    for (const Case& c : cases)
        belt.push_back({cell++, ConveyerBeltType::Mid, c.in, c.out});
    belt.push_back({cell, ConveyerBeltType::Mid, Dir::Top, Dir::Bottom});
    Build(belt);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(ConveyerBeltPanel::IsMirroredCorner(c.in, c.out), c.mirrored);
        ConveyerBeltPanel* p = t.f.Cell(static_cast<int>(i))->GetConveyerBeltPanel();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(PanelTestField::Shown(p), "panel_conveyor_corner");
        EXPECT_EQ(p->m_moveAnimator, p->m_moveAnimator2);
        engine::Vec3 e = p->m_SpriteRender->GetTransform().LocalEuler();
        float in = static_cast<float>(static_cast<int>(c.in));
        // Turning the picture half way round x makes a turn about z appear the other way, so
        // mirrored corners use +90 degrees per step of Dir_In and the others -90.
        EXPECT_FLOAT_EQ(e.x, c.mirrored ? 180.0f : 0.0f);
        EXPECT_FLOAT_EQ(e.z, c.mirrored ? in * 90 : in * -90);
    }
    ConveyerBeltPanel* straight = t.f.Cell(cell)->GetConveyerBeltPanel();
    EXPECT_EQ(PanelTestField::Shown(straight), "panel_conveyor_straight");
    EXPECT_EQ(straight->m_moveAnimator, straight->m_moveAnimator1);
    EXPECT_FLOAT_EQ(straight->m_SpriteRender->GetTransform().LocalEuler().z, -90.0f);
}

TEST_F(Belts, ArrowsShowFromTheLiftToTheStopAndOnlyOpenEndsHaveMaskAndLight)
{
    Build(Straight);
    ConveyerBeltPanel* start = t.f.Cell(72)->GetConveyerBeltPanel();
    ConveyerBeltPanel* mid = t.f.Cell(73)->GetConveyerBeltPanel();
    ConveyerBeltPanel* end = t.f.Cell(74)->GetConveyerBeltPanel();
    ASSERT_TRUE(start->m_moveAnimator && start->m_Particle && mid->m_Particle);
    EXPECT_FALSE(start->m_moveAnimator->ActiveSelf());
    start->ConveyerBeltInItSetting();
    EXPECT_TRUE(start->m_moveAnimator->ActiveSelf());
    start->ConveyerBeltStop();
    EXPECT_FALSE(start->m_moveAnimator->ActiveSelf());

    EXPECT_TRUE(start->m_Particle->ActiveSelf());
    EXPECT_TRUE(end->m_Particle->ActiveSelf());
    EXPECT_FALSE(mid->m_Particle->ActiveSelf());
    EXPECT_FALSE(mid->m_Mask->ActiveSelf());
    // The start's light sits on its entry side, the end's on its exit side.
    engine::Vec3 s = start->m_Particle->GetTransform().Position(), c72 = t.f.Cell(72)->GetBoardPos();
    engine::Vec3 e = end->m_Particle->GetTransform().Position(), c74 = t.f.Cell(74)->GetBoardPos();
    // The start is entered from the left and the end is left by the right, so the offsets have
    // opposite signs.
    EXPECT_NEAR(s.x - c72.x, -0.36f, 1e-5);
    EXPECT_NEAR(e.x - c74.x, 0.36f, 1e-5);
    EXPECT_FLOAT_EQ(end->m_Particle->GetTransform().LocalEuler().z, 180.0f);
}

TEST(Warps, PairsByValueAndPlaysTheSwirlOncePerPassage)
{
    PanelTestField t;
    Stage stage = BoardTestField::FloorStage();
    // The one value goes into both numbers of the panel entry and is what joins an entrance to its
    // exit.
    auto put = [&](int cell, PanelType type, int value) {
        stage.panels[static_cast<std::size_t>(cell)].listinfo.push_back({type, value, value, std::nullopt});
    };
    put(10, PanelType::Warp_In, 1);
    put(60, PanelType::Warp_Out, 1);
    put(12, PanelType::Warp_In, 2);
    put(64, PanelType::Warp_Out, 2);
    t.f.Build(stage);

    EXPECT_EQ(t.f.Cell(60)->m_warpInBoard, t.f.Cell(10));
    EXPECT_EQ(t.f.Cell(64)->m_warpInBoard, t.f.Cell(12));
    EXPECT_EQ(t.f.Cell(12)->m_warpOutBoard, t.f.Cell(64));
    auto* in = dynamic_cast<WarpInPanel*>(t.f.Cell(10)->m_warpInPanel);
    auto* out = dynamic_cast<WarpOutPanel*>(t.f.Cell(60)->m_warpOutPanel);
    ASSERT_TRUE(in && out && in->Particle && out->Particle && in->m_mask && out->m_mask);
    EXPECT_EQ(PanelTestField::Shown(in), "panel_warp_in_01");
    EXPECT_EQ(PanelTestField::Shown(out), "panel_warp_out_01");
    // The entrance's mask lies behind it, the exit's just in front.
    EXPECT_NEAR(in->m_mask->GetTransform().LocalPosition().z, 0.1f - in->GetTransform().LocalPosition().z, 1e-5);
    // The mask's position is relative to the panel, so the panel's own z is taken off: the two add
    // up to 0.1 for the entrance and -0.001 for the exit, and a smaller z is nearer the viewer.
    EXPECT_NEAR(out->m_mask->GetTransform().LocalPosition().z, -(out->GetTransform().LocalPosition().z + 0.001f), 1e-5);

    EXPECT_FALSE(in->Particle->IsPlaying());
    in->PlayEffect();
    out->PlayEffect();
    EXPECT_TRUE(in->Particle->IsPlaying());
    EXPECT_TRUE(out->Particle->IsPlaying());
    bool reported = false;
    // reported takes the hit flag, so the check needs the callback both to run and to say true.
    in->Brust(nullptr, [&](bool hit, Panel*) { reported = hit; });
    EXPECT_TRUE(reported);
}

TEST(Holes, HolesAndSourceCellsLayTheirMaskHalfItsDepthBeforeTheCell)
{
    PanelTestField t;
    for (auto [cell, type] : {std::pair{2, PanelType::Default_Empty}, std::pair{3, PanelType::Creator_Empty}}) {
        Panel* hole = t.Add(cell, type, 1);
        ASSERT_NE(hole, nullptr);
        UIMask* mask = type == PanelType::Default_Empty ? dynamic_cast<EmptyPanel*>(hole)->m_Mask
                                                        : dynamic_cast<CreatorEmptyPanel*>(hole)->m_Mask;
        ASSERT_NE(mask, nullptr);
        engine::Vec3 local = mask->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(local.x, -0.36f);
        EXPECT_FLOAT_EQ(local.y, -0.36f);
        // Adding the hole's own z gives half the mask's depth. Taking off the full depth, as the
        // last check does, leaves minus half of it: for a depth of 1, 0.5 - 1 = -0.5, which is in
        // front of z 0.
        EXPECT_NEAR(local.z, 0.5f * mask->depth - hole->GetTransform().LocalPosition().z, 1e-5);
        // In front of the piece, so a piece passing over the hole is covered.
        EXPECT_LT(mask->GetTransform().Position().z - mask->depth, 0.0f);
    }
}
