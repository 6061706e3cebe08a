/*
 * Draws two whole boards with the real board art, saves each as a picture and samples pixels to
 * see that cells are not left blank. A layout is a list of Placed entries: Show writes their
 * panels into a stage, builds it and then adds the pieces. The tests then add markers, draw a
 * frame, sample the floor colour from it and ask Busy how much of a cell is covered. The last test
 * draws nothing and only checks that the sprite names in the item and panel tables have a file.
 */
#include "tests/game/board/BoardTestField.h"

#include "game/board/ItemTable.h"
#include "game/board/Panel.h"
#include "game/board/PanelTable.h"

#include "engine/core/Object.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"

#include "tests/support/FrameCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The art lies two folders above the test data. lexically_normal folds the ".." parts as text
// without looking at the disk.
const fs::path kBoardArt =
    (fs::path(THREEMATCH_TEST_DATA) / ".." / ".." / "assets" / "atlases" / "board").lexically_normal();

// One panel, one piece or both for a cell. Several entries may name the same cell, and their
// panels then stack in layout order.
struct Placed {
    int x, y;
    PanelType panel;
    int defence;
    ItemType item;
    ColorType color;
    int value = 0;
};

// These two borrow real enum values to mean "nothing here". As a result a layout cannot ask for a
// Default_Full panel; the floor stage brings the floors.
constexpr ItemType NoItem = ItemType::None;
constexpr PanelType NoPanel = PanelType::Default_Full;

// Draws a stage of this test's own making with the real board art and saves it.
class BoardPicture : public testing::Test {
protected:
    void SetUp() override
    {
        capture = std::make_unique<FrameCapture>(f.harness);
        // In bytes this colour is about 41, 31, 56, the numbers the hole check in the second test
        // compares with. Change both together.
        capture->Renderer().SetClearColor({0.16f, 0.12f, 0.22f, 1});
        float scale = 1.5f;
        engine::Atlas::Register(engine::Atlas::LoadFolder(capture->Renderer().Handle(), "board", kBoardArt.string(), scale));
        // 2.88 is four cell steps of 0.72, which centres the view on cell (4, 4) when cell (0, 0)
        // sits at the origin.
        camera = &f.harness.AddCamera("camera", 0, 3.6f, {2.88f, -2.88f, -10});
    }
    void TearDown() override
    {
        // The atlas was registered by name outside the fixture's members, so it has to be removed
        // by hand or it would still be there for the next test.
        capture.reset();
        engine::Atlas::Unregister("board");
    }

    void Show(const std::vector<Placed>& layout, std::vector<int> holes = {})
    {
        Stage stage = BoardTestField::FloorStage();
        // A hole replaces the cell's whole list, floor included. This has to come before the
        // layout is added, because it would wipe out panels already placed there.
        for (int h : holes)
            stage.panels[static_cast<std::size_t>(h)].listinfo = {{PanelType::Default_Empty, 1, 0, std::nullopt}};
        for (const Placed& p : layout)
            if (p.panel != NoPanel)
                stage.panels[static_cast<std::size_t>(p.x + 9 * p.y)].listinfo.push_back(
                    {p.panel, p.defence, p.value, std::nullopt});
        f.Build(stage);
        // Pieces are generated straight into the cells, so they have to wait until Build has set
        // the cells up.
        for (const Placed& p : layout)
            if (p.item != NoItem)
                f.Cell(p.x, p.y)->GenItem(p.item, p.color, false, false);
        f.harness.Advance(0.2f);
    }

    // Every piece and panel on the field found its picture.
    void ExpectEverySpriteFound()
    {
        // Looks at pieces and stacked panels; the floor is kept in m_defaultPanel and is not
        // checked here.
        for (Board* b : f.match->m_ListBoard) {
            if (b->m_item) {
                // A failed ASSERT leaves this helper only. The calling test goes on, with the
                // failure recorded.
                ASSERT_NE(b->m_item->m_SpriteRender, nullptr);
                EXPECT_NE(b->m_item->m_SpriteRender->GetSprite(), nullptr)
                    << engine::EnumToString(b->m_item->m_ItemType) << " at " << b->Index();
            }
            for (Panel* p : b->m_listPanel) {
                // Kinds that list no sprites have no picture to find, so an empty renderer is fine
                // for them.
                if (!p->List_Sprite.empty()) {
                    EXPECT_NE(p->m_SpriteRender->GetSprite(), nullptr)
                        << engine::EnumToString(p->m_PanelType) << " at " << b->Index();
                }
            }
        }
    }

    // Share of a cell's inner pixels that differ from the floor's two tones and the background.
    double Busy(int x, int y)
    {
        engine::Vec2 c = camera->WorldToScreen(f.Cell(x, y)->GetBoardPos());
        // Covers 30 pixels to each side of the centre in steps of 3, which makes 21 by 21 = 441
        // samples.
        int half = 30;
        int busy = 0, total = 0;
        for (int dy = -half; dy <= half; dy += 3)
            for (int dx = -half; dx <= half; dx += 3) {
                FrameCapture::Rgba px = capture->Pixel(static_cast<int>(c.x) + dx, static_cast<int>(c.y) + dy);
                ++total;
                // The three channel differences are added up, and a pixel counts only when it is
                // more than 40 away from both tones. Being off by 10 in each channel gives 30 and
                // still passes as floor; 15 in each gives 45 and counts as busy.
                if (std::abs(px.r - floorA.r) + std::abs(px.g - floorA.g) + std::abs(px.b - floorA.b) > 40 &&
                    std::abs(px.r - floorB.r) + std::abs(px.g - floorB.g) + std::abs(px.b - floorB.b) > 40)
                    ++busy;
            }
        // The cast avoids integer division, which would give 0 for any cell that is not fully
        // covered. The limit of 0.15 used below means at least 67 of the 441 samples.
        return double(busy) / total;
    }

    // Declared before the capture, which works on this field's harness and must not outlive it.
    BoardTestField f;
    std::unique_ptr<FrameCapture> capture;
    engine::Camera* camera = nullptr;
    FrameCapture::Rgba floorA, floorB;
};

} // namespace

TEST_F(BoardPicture, EveryPieceKindAndCoverWithItsLayers)
{
    using C = ColorType;
    using I = ItemType;
    using P = PanelType;
    const C colors[] = {C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE, C::ORANGE};
    std::vector<Placed> layout;
    // Row 0: the nine creators over plain pieces.
    const P creators[] = {P::Creator_Food, P::Creator_Sprial, P::Creator_TimeBomb, P::Creator_Food_Sprial,
        P::Creator_Food_TimeBomb, P::Creator_Sprial_TimeBomb, P::Creator_Key, P::Creator_Key_Food,
        P::Creator_Key_TimeBomb};
    // Nine creators share six colours, so the last three start again with red, yellow and green.
    for (int x = 0; x < 9; ++x)
        layout.push_back({x, 0, creators[x], 1, I::Normal, colors[x % 6]});
    // Row 1: the six plain colours, rainbow, ghost and the bonus cross.
    for (int x = 0; x < 6; ++x)
        layout.push_back({x, 1, NoPanel, 0, I::Normal, colors[x]});
    layout.push_back({6, 1, NoPanel, 0, I::Rainbow, C::None});
    layout.push_back({7, 1, NoPanel, 0, I::Ghost, C::None});
    layout.push_back({8, 1, NoPanel, 0, I::BonusCross, C::None});
    // Row 2: specials and the plain obstacles.
    const I row2[] = {I::Butterfly, I::Line_X, I::Line_Y, I::Line_C, I::Bomb, I::BonusBomb, I::Donut, I::Spiral, I::Key};
    // The first five kinds and the key are given a colour; the key at x = 8 gets colors[2], green.
    // The three between them have none.
    for (int x = 0; x < 9; ++x)
        layout.push_back({x, 2, NoPanel, 0, row2[x], x < 5 || x == 8 ? colors[x % 6] : C::None});
    // Row 3: the coloured obstacles and four foods.
    const I row3[] = {I::JellyBear, I::TimeBomb, I::Mystery, I::Chameleon, I::JellyMon, I::Misson_Food1,
        I::Misson_Food2, I::Misson_Food3, I::Misson_Food4};
    // The colours are shifted by two against the rows above, so the jelly bear is green and the
    // jelly monster at x = 4 wraps round to red.
    for (int x = 0; x < 9; ++x)
        layout.push_back({x, 3, NoPanel, 0, row3[x], x < 5 ? colors[(x + 2) % 6] : C::None});
    // Row 4: two foods, lolly and ice cages with 1 .. 3 layers over pieces, a bottle with 1 lock.
    layout.push_back({0, 4, NoPanel, 0, I::Misson_Food5, C::None});
    layout.push_back({1, 4, NoPanel, 0, I::Misson_Food6, C::None});
    // l is both the layer count and the offset in the row: lolly cages take x = 2 to 4 and ice
    // cages x = 5 to 7.
    for (int l = 1; l <= 3; ++l) {
        layout.push_back({1 + l, 4, P::Lolly_Cage, l, I::Normal, colors[l]});
        layout.push_back({4 + l, 4, P::Ice_Cage, l, I::Normal, colors[l + 2]});
    }
    layout.push_back({8, 4, P::Bottle_Cage, 1, I::Normal, C::RED});
    // Row 5: bottles with 2 and 3 locks, wafer and sand covers with 1 .. 3 layers, jam.
    layout.push_back({0, 5, P::Bottle_Cage, 2, I::Normal, C::GREEN});
    layout.push_back({1, 5, P::Bottle_Cage, 3, I::Normal, C::BLUE});
    for (int l = 1; l <= 3; ++l) {
        layout.push_back({1 + l, 5, P::Wafer_floor, l, I::Normal, colors[l + 1]});
        layout.push_back({4 + l, 5, P::Stele_Hide, l, I::Normal, colors[l - 1]});
    }
    layout.push_back({8, 5, P::Jam, 1, I::Normal, C::ORANGE});
    // Row 6: magic colour, the six rings, a food arrival and a bear start.
    layout.push_back({0, 6, P::MagicColor, 1, I::Normal, C::YELLOW});
    // The ring number runs from 1 to 6, while the piece inside is three places further on in the
    // colour list. Ring 1 holds a blue piece, so ring and piece are easy to tell apart.
    for (int c = 0; c < 6; ++c)
        layout.push_back({1 + c, 6, P::Ring, c + 1, I::Normal, colors[(c + 3) % 6]});
    // Row 7: bread with 1 .. 5 layers, ice cream with 1 .. 3, the ice-cream source.
    for (int l = 1; l <= 5; ++l)
        layout.push_back({l - 1, 7, P::Bread_Block, l, NoItem, C::None});
    // Continues at x = 5, right after the five breads, and the source closes the row at x = 8.
    for (int l = 1; l <= 3; ++l)
        layout.push_back({4 + l, 7, P::IceCream_Block, l, NoItem, C::None});
    layout.push_back({8, 7, P::IceCream_Creator, 1, NoItem, C::None});
    // Row 8: trees with 1 .. 3 layers, the six crackers.
    for (int l = 1; l <= 3; ++l)
        layout.push_back({l - 1, 8, P::S_Tree, l, NoItem, C::None});
    for (int c = 0; c < 6; ++c)
        layout.push_back({3 + c, 8, P::Cracker, c + 1, NoItem, C::None});
    Show(layout);
    // The food arrival and bear start are markers beside the stack.
    f.Cell(7, 6)->GenSpecialPanel(P::FoodArrive, 1, 0, "");
    f.Cell(8, 6)->GenSpecialPanel(P::JellyBearStart, 1, 0, "");
    f.Cell(7, 6)->GenItem(I::Misson_Food1, C::None, false, false);
    f.harness.Advance(0.2f);
    ExpectEverySpriteFound();

    // Pixel reads from the drawn frame, so drawing has to come before any sampling.
    capture->Draw();
    capture->Save("board_pieces_and_covers.png");
    // Taken 0.3 from the centre in both directions, close to the corner of a cell that reaches
    // 0.36, because the middle of this cell is covered by a cracker.
    floorA = capture->Pixel(camera->WorldToScreen(f.Cell(8, 8)->GetBoardPos() + engine::Vec3{0.3f, 0.3f, 0}));
    // Every cell of this board holds something drawn over its floor.
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x)
            EXPECT_GT(Busy(x, y), 0.15) << "cell " << x << "," << y << " looks empty";
}

TEST_F(BoardPicture, MultiCellPanelsBeltsWarpsAndHoles)
{
    using C = ColorType;
    using I = ItemType;
    using P = PanelType;
    std::vector<Placed> layout;
    // A cake of 4-layer parts and one of 1 .. 3-layer parts.
    const P cake[] = {P::Cake_A, P::Cake_B, P::Cake_C, P::Cake_D};
    const int at[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // The first cake has 4 layers in each part. The second lies two rows lower, and its parts have
    // 1, 2, 3 and 1 layers.
    for (int i = 0; i < 4; ++i) {
        layout.push_back({at[i][0], at[i][1], cake[i], 4, NoItem, C::None});
        layout.push_back({at[i][0], at[i][1] + 2, cake[i], 1 + i % 3, NoItem, C::None});
    }
    // A jewel tree.
    layout.push_back({2, 0, P::JewelTree_A, 1, NoItem, C::None});
    layout.push_back({3, 0, P::JewelTree_B, 1, NoItem, C::None});
    layout.push_back({2, 1, P::JewelTree_C, 1, NoItem, C::None});
    layout.push_back({3, 1, P::JewelTree_D, 1, NoItem, C::None});
    // Five tablets, anchors first; two keep covers over them.
    struct Tablet {
        int x, y, shape;
        std::vector<std::pair<int, int>> parts;
    };
    const Tablet tablets[] = {
        {4, 0, 1, {{5, 0}}},
        {6, 0, 2, {{6, 1}}},
        {7, 0, 3, {{8, 0}, {7, 1}, {8, 1}}},
        {2, 2, 4, {{3, 2}, {4, 2}, {2, 3}, {3, 3}, {4, 3}}},
        {5, 2, 5, {{5, 3}, {5, 4}, {6, 2}, {6, 3}, {6, 4}}},
    };
    for (const Tablet& t : tablets) {
        // The anchor's cell index, for example 2 + 9 * 2 = 20 for the tablet at (2, 2). The anchor
        // and its parts all carry it as their value.
        int anchor = t.x + 9 * t.y;
        layout.push_back({t.x, t.y, P::Stele, t.shape, NoItem, C::None, anchor});
        for (auto [px, py] : t.parts)
            layout.push_back({px, py, P::Stele, 0, NoItem, C::None, anchor});
    }
    // Added after the tablets, so that in each cell's list the cover comes later than the tablet
    // and is built over it.
    for (auto [x, y, l] : std::vector<std::tuple<int, int, int>>{{5, 3, 1}, {5, 4, 2}, {6, 4, 3}, {7, 0, 1}})
        layout.push_back({x, y, P::Stele_Hide, l, NoItem, C::None});
    // Fixed blocks and pieces on the rest.
    layout.push_back({7, 2, P::Fixed_Block, 1, NoItem, C::None});
    layout.push_back({8, 2, P::Fixed_Block, 1, NoItem, C::None});
    const C colors[] = {C::RED, C::YELLOW, C::GREEN, C::BLUE, C::PURPLE, C::ORANGE};
    // Rows 7 and 8 stop at x = 7, because (8, 7) and (8, 8) are the holes 71 and 80. The colour
    // moves on by one per column and two per row, so neighbouring pieces never match.
    for (int y = 5; y < 9; ++y)
        for (int x = 0; x < (y < 7 ? 9 : 8); ++x)
            layout.push_back({x, y, NoPanel, 0, I::Normal, colors[(x + 2 * y) % 6]});
    // Holes down the right edge under the blocks, a creator-empty source above row 4.
    Show(layout, {80, 71});
    // Six warp pairs: entrances on row 5, exits on row 7.
    for (int v = 1; v <= 6; ++v) {
        // Both ends of all six pairs are entered in the stage data before the first marker is
        // generated. Pair 3, for example, has its exit on cell 66 and its entrance on cell 48.
        f.match->m_CSD->panels[static_cast<std::size_t>(v + 9 * 7)].listinfo.push_back({P::Warp_Out, v, v, std::nullopt});
        f.match->m_CSD->panels[static_cast<std::size_t>(v + 9 * 5)].listinfo.push_back({P::Warp_In, v, v, std::nullopt});
    }
    for (int v = 1; v <= 6; ++v) {
        f.Cell(v, 5)->GenSpecialPanel(P::Warp_In, v, v, "");
        f.Cell(v, 7)->GenSpecialPanel(P::Warp_Out, v, v, "");
    }
    // A straight belt along row 8.
    for (int x = 0; x < 4; ++x)
        f.Cell(x, 8)->GenSpecialPanel(P::ConveyerBelt, 1, 0, R"({"Type": "Mid", "Dir_In": "Left", "Dir_Out": "Right"})");
    f.Cell(7, 3)->GenPanel(P::Creator_Empty, 1, 0, "");
    // Show has already run the field once, but the markers and the source came later and need
    // their own time.
    f.harness.Advance(0.2f);
    ExpectEverySpriteFound();
    // Twelve warp markers count as 6, one for each entrance.
    EXPECT_EQ(Board::WarpCount, 6);
    EXPECT_EQ(f.Cell(3, 7)->m_warpInBoard, f.Cell(3, 5));

    capture->Draw();
    capture->Save("board_multicell_and_markers.png");
    // Two neighbouring cells give the two tones of the checkerboard. The samples lie near a
    // corner, where the round of pieces in row 6 leaves floor to see.
    floorA = capture->Pixel(camera->WorldToScreen(f.Cell(0, 6)->GetBoardPos() + engine::Vec3{0.33f, 0.33f, 0}));
    floorB = capture->Pixel(camera->WorldToScreen(f.Cell(1, 6)->GetBoardPos() + engine::Vec3{0.33f, 0.33f, 0}));
    // Tablet cells and cake parts are drawn, a hole shows the background.
    for (auto [x, y] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {4, 3}, {5, 0}, {2, 0}, {3, 1}})
        EXPECT_GT(Busy(x, y), 0.15) << "cell " << x << "," << y << " looks empty";
    FrameCapture::Rgba hole = capture->Pixel(camera->WorldToScreen(f.Cell(8, 8)->GetBoardPos()));
    // The clear colour in bytes, with a total of less than 12 allowed for rounding.
    EXPECT_LT(std::abs(hole.r - 41) + std::abs(hole.g - 31) + std::abs(hole.b - 56), 12);
}

TEST(BoardArtNames, EveryTableSpriteHasItsPicture)
{
    // Collects the names first, so one run reports all missing files, each once and in sorted
    // order.
    std::set<std::string> missing;
    auto check = [&](const std::string& name) {
        if (!fs::exists(kBoardArt / (name + ".svg")))
            missing.insert(name);
    };
    for (const ItemInfo& info : ItemTable::All())
        for (const std::string& s : info.sprites)
            check(s);
    for (const PanelInfo& info : PanelTable::All())
        for (const std::string& s : info.sprites)
            check(s);
    // The text is put together only when the check fails, since the streamed message is not
    // evaluated otherwise.
    EXPECT_TRUE(missing.empty()) << [&] {
        std::string all;
        for (const std::string& m : missing)
            all += m + " ";
        return all;
    }();
}
