/*
 * Checks the border outline from playable cells to finished mesh, both as a whole and at its
 * separate stages: labelling, contour tracing, corner rounding and strip building. The main test
 * treats the mesh as a black box: it splits the vertices back into rings, counts triangles over
 * sample points and compares both with what the text field says. The last test runs the same work
 * through the Border component and looks at the mesh its renderer ends up with.
 */
#include "game/board/Border.h"
#include "game/board/BoardTemplateTypes.h"

#include "tests/support/EngineHarness.h"

#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

using engine::Mesh;
using engine::Vec3;

namespace {

// A field as rows of text: '#' a playable cell, anything else none.
std::vector<Point> Field(const std::vector<std::string>& rows)
{
    std::vector<Point> cells;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
        for (int x = 0; x < static_cast<int>(rows[y].size()); ++x)
            if (rows[y][x] == '#')
                cells.push_back({x, y});
    return cells;
}

bool Has(const std::vector<Point>& cells, int x, int y)
{
    for (const Point& p : cells)
        if (p.x == x && p.y == y)
            return true;
    return false;
}

// One ring of the combined mesh: its first vertex pair comes back at its end.
struct Ring {
    std::vector<Vec3> inner, outer; // vertex 2i + 1 and vertex 2i
};

// Splits the vertex list by position alone: a ring runs from its first pair to the next pair equal
// to it, and the following ring begins right after that closing pair.
std::vector<Ring> Rings(const Mesh& mesh)
{
    std::vector<Ring> rings;
    std::size_t b = 0;
    while (b + 3 < mesh.vertices.size()) {
        Ring ring;
        std::size_t i = b;
        do {
            ring.outer.push_back(mesh.vertices[i]);
            ring.inner.push_back(mesh.vertices[i + 1]);
            // The comparison starts once three pairs are taken (i is then b + 6), so a ring can't
            // close on its own first points.
            i += 2;
        } while (i + 1 < mesh.vertices.size()
            && !(i > b + 4 && mesh.vertices[i] == mesh.vertices[b] && mesh.vertices[i + 1] == mesh.vertices[b + 1]));
        ring.outer.push_back(mesh.vertices[i]);
        ring.inner.push_back(mesh.vertices[i + 1]);
        rings.push_back(ring);
        b = i + 2;
    }
    return rings;
}

// Shoelace sum without a wrap-around term, so the last point must repeat the first. The unit
// square given as five points sums to 2 and yields 1. The absolute value makes the result
// independent of the direction of travel.
float Area(const std::vector<Vec3>& p)
{
    float a = 0;
    for (std::size_t i = 0; i + 1 < p.size(); ++i)
        a += p[i].x * p[i + 1].y - p[i + 1].x * p[i].y;
    return std::fabs(a / 2);
}

// A point is inside when the three edge tests don't disagree in sign, whichever way the triangle
// is wound. A zero counts for neither sign, so a point on an edge is inside, and one on an edge
// shared by two triangles is counted twice by Covering.
bool InTriangle(const Vec3& p, const Vec3& a, const Vec3& b, const Vec3& c)
{
    auto side = [](const Vec3& p, const Vec3& a, const Vec3& b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    float d1 = side(p, a, b), d2 = side(p, b, c), d3 = side(p, c, a);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(neg && pos);
}

int Covering(const Mesh& mesh, const Vec3& p)
{
    int n = 0;
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3)
        n += InTriangle(p, mesh.vertices[mesh.triangles[t]], mesh.vertices[mesh.triangles[t + 1]],
            mesh.vertices[mesh.triangles[t + 2]]);
    return n;
}

constexpr float kRound = 0.2f;
constexpr float kWidth = 0.2f;

} // namespace

// Cells in, edge pieces out: every side between a playable cell and a non-playable one (or the
// grid's edge) carries exactly one piece of strip, no other side carries any, every hole gets
// its own ring with the strip's sides swapped, and each right-angle corner is rounded.
TEST(BorderOutline, TracesEverySideOfAnIrregularFieldOnce)
{
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        // Corners are summed over all rings, inward ones included. The hole in the middle has 4
        // outside and 4 around the hole, so 8; each cut corner turns one corner into three, so
        // that field has 12.
        int rings, holes, corners;
    };
    const Case cases[] = {
        {"full field", {"#########", "#########", "#########", "#########", "#########", "#########",
                           "#########", "#########", "#########"}, 1, 0, 4},
        {"hole in the middle", {"#########", "#########", "#########", "#########", "####.####", "#########",
                                   "#########", "#########", "#########"}, 2, 1, 8},
        {"missing cell on the edge bends the outline", {"####.####", "#########", "#########"}, 1, 0, 8},
        {"cut corners", {".#######.", "#########", "#########", ".#######."}, 1, 0, 12},
        {"regions touching at a corner are one", {"##..", "##..", "..##", "..##"}, 1, 0, 8},
        {"starts at row 2, empty columns on the left are outside", {"", "", "...###", "...###", "...###"}, 1, 0, 4},
        {"hole touching the outside at a corner", {"###", "#.#", "##."}, 2, 1, 10},
        {"two separate regions and a two-cell hole", {"####...#", "#..#...#", "####...#"}, 3, 1, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Point> cells = Field(c.rows);
        // With a pitch of 1 the cell middles fall on whole coordinates and the sides between cells
        // on halves, which the sample points below rely on.
        const Mesh mesh = Border::CreateBorderMesh(cells, 1, kRound, kWidth, 1);
        const std::vector<Ring> rings = Rings(mesh);
        ASSERT_EQ(static_cast<int>(rings.size()), c.rings);

        // A ring whose playable side is its outside is a hole.
        int holes = 0;
        // The comparison adds 1 when true. Around a field the playable side encloses the smaller
        // area; around a hole it encloses the larger one.
        for (const Ring& r : rings)
            holes += Area(r.inner) > Area(r.outer);
        EXPECT_EQ(holes, c.holes);

        // The sides, sampled a little off their middles (off the strip's diagonals).
        int maxX = 0, maxY = 0;
        for (const Point& p : cells) {
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
        // The sides feed the vertex count further down. The full field has 36 sides, one ring and
        // 4 corners: 2 * (36 + 1) + 4 * 4 = 90 vertices, the extra 1 being the repeated closing
        // point.
        int sides = 0;
        // Starting at -1 brings in the sides on the left and top edges: (-1, y) is not playable,
        // so it differs from a playable (0, y). The extra column and row past the maximum must
        // show no strip.
        for (int y = -1; y <= maxY + 1; ++y)
            for (int x = -1; x <= maxX + 1; ++x) {
                // The side between (x, y) and (x + 1, y), and the one between (x, y) and (x, y + 1).
                const bool right = Has(cells, x, y) != Has(cells, x + 1, y);
                const bool below = Has(cells, x, y) != Has(cells, x, y + 1);
                sides += right + below;
                EXPECT_EQ(Covering(mesh, {x + 0.5f, y + 0.1f, 0}), right ? 1 : 0) << "side right of " << x << "," << y;
                EXPECT_EQ(Covering(mesh, {x + 0.1f, y + 0.5f, 0}), below ? 1 : 0) << "side below " << x << "," << y;
            }
        // Every side is one step of a contour; every corner adds two points.
        EXPECT_EQ(mesh.vertices.size(), static_cast<std::size_t>(2 * (sides + c.rings) + 4 * c.corners));
        for (const Point& p : cells)
            EXPECT_EQ(Covering(mesh, {float(p.x), float(p.y), 0}), 0) << "cell middle " << p.x << "," << p.y;
    }
}

TEST(BorderOutline, ContourOfOneCellStartsAboveLeftAndRunsClockwiseOnScreen)
{
    ListMeshInfo grid;
    grid.cells = {{0, 0, true, 0}};
    ASSERT_EQ(Border::ConnectedComponentLabeling(grid, true), 1);
    auto contour = Border::DetectingMarchingSquares(grid, 1);
    ASSERT_TRUE(contour);
    // The points lie between cells: each can be read as the upper left cell of a 2x2 window, and
    // these are the four windows that contain cell (0, 0), with the first repeated to close the
    // loop.
    EXPECT_EQ(*contour, (std::vector<Point>{{-1, -1}, {0, -1}, {0, 0}, {-1, 0}, {-1, -1}}));
    EXPECT_FALSE(Border::DetectingMarchingSquares(grid, 2)) << "a label no cell carries";

    const auto round = Border::MakeRound({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 0}}, 0.2f);
    // Each of the four corners becomes three points, and one more closes the loop: 4 * 3 + 1 = 13.
    ASSERT_EQ(round.size(), 13u);
    // The corner at the origin starts 0.2 up the closing segment, passes its middle point and
    // leaves 0.2 along the first segment. The middle point is at 0.3 * 0.2 = 0.06 on both axes,
    // close to the 0.0586 of a true quarter circle.
    EXPECT_EQ(round[0], (Vec3{0, 0.2f, 0}));
    EXPECT_NEAR(round[1].x, 0.06f, 1e-6);
    EXPECT_NEAR(round[1].y, 0.06f, 1e-6);
    EXPECT_EQ(round[2], (Vec3{0.2f, 0, 0}));
    EXPECT_EQ(round.back(), round.front());
}

TEST(BorderOutline, LabelsFollowTheNeighbourhood)
{
    // Diagonal neighbours join with eight neighbours and stay apart with four.
    const std::vector<std::string> rows = {"#..#", ".#.#", "#..#"};
    for (bool dir8 : {true, false}) {
        ListMeshInfo grid;
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 4; ++x)
                grid.cells.push_back({x, y, rows[y][x] == '#', 0});
        Border::ConnectedComponentLabeling(grid, dir8);
        std::set<int> labels;
        // Cells that don't exist are skipped, as their label would otherwise count as one more
        // region.
        for (const MeshInfo& m : grid.cells)
            if (m.Exist)
                labels.insert(m.Label);
        EXPECT_EQ(labels.size(), dir8 ? 2u : 4u) << (dir8 ? "eight" : "four");
        EXPECT_EQ(grid(0, 0)->Label == grid(1, 1)->Label, dir8);
        EXPECT_EQ(grid(3, 0)->Label, grid(3, 2)->Label);
    }
}

TEST(BorderLine, StripKeepsItsWidthAndTheTextureRepeatsWholeTimes)
{
    // A closed 1.2 x 0.65 rectangle: 3.7 long, so four whole repeats, times the scale.
    const std::vector<Vec3> rect = {{0, 0, 0}, {1.2f, 0, 0}, {1.2f, 0.65f, 0}, {0, 0.65f, 0}, {0, 0, 0}};
    const Mesh m = Border::CreateLineMesh(rect, 0.1f, 2, false, true, false, Border::LineOffset::Centered);
    // Five points give two vertices each, and four segments give two triangles of three indices
    // each.
    ASSERT_EQ(m.vertices.size(), 10u);
    EXPECT_EQ(m.triangles.size(), 24u);
    EXPECT_FLOAT_EQ(m.uv[8].x, 8);
    EXPECT_FLOAT_EQ(m.uv[9].x, 8);
    // The second point lies 1.2 along the 3.7 of the loop, so it gets that share of the 8 repeats,
    // about 2.59.
    EXPECT_NEAR(m.uv[2].x, 1.2f / 3.7f * 8, 1e-5);
    EXPECT_EQ(m.uv[0].y, 0);
    EXPECT_EQ(m.uv[1].y, 1);
    // Mitred corners: each side of the strip lies half the width from both segments it joins.
    EXPECT_NEAR(m.vertices[2].x, 1.2f + 0.05f, 1e-5);
    EXPECT_NEAR(m.vertices[2].y, -0.05f, 1e-5);
    EXPECT_NEAR(m.vertices[3].x, 1.2f - 0.05f, 1e-5);
    EXPECT_NEAR(m.vertices[3].y, 0.05f, 1e-5);
    EXPECT_EQ(m.vertices[8], m.vertices[0]);

    const Mesh flipped = Border::CreateLineMesh(rect, 0.1f, 2, true, true, true, Border::LineOffset::Centered);
    EXPECT_EQ(flipped.vertices[0], m.vertices[1]) << "a hole swaps the sides";
    EXPECT_EQ(flipped.uv[0].y, 1);

    // Open straight line: the three offsets against the line.
    struct Case {
        Border::LineOffset offset;
        float first, second;
    };
    // The two edges stay 0.1 apart in all three cases; the offset just moves the pair across the
    // line.
    for (Case c : {Case{Border::LineOffset::Centered, -0.05f, 0.05f}, Case{Border::LineOffset::Inner, -0.1f, 0},
             Case{Border::LineOffset::Outer, 0, 0.1f}}) {
        const Mesh line = Border::CreateLineMesh({{0, 0, 0}, {2, 0, 0}}, 0.1f, 1, false, false, false, c.offset);
        SCOPED_TRACE(static_cast<int>(c.offset));
        EXPECT_NEAR(line.vertices[0].y, c.first, 1e-6);
        EXPECT_NEAR(line.vertices[1].y, c.second, 1e-6);
        EXPECT_FLOAT_EQ(line.uv[2].x, 2);
    }
}

TEST(BorderMesh, EachStageReplacesTheOutlineAndBadCellsBuildNothing)
{
    EngineHarness harness;
    engine::Object& o = harness.Create("border");
    auto& renderer = o.AddComponent<engine::MeshRenderer>();
    auto& border = o.AddComponent<Border>();
    // Sizes are set in pixels while the mesh is measured in units of 100 pixels: three blocks of
    // 0.72 plus half a strip of 0.14 at each end make 2.3, hence an extent of 1.15.
    border.BlockPixel = 72;
    border.round = 18;
    border.lineWidth = 14;

    border.SetBorderMesh(Field({"###", "###"}));
    const Mesh* first = border.GetMesh();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(renderer.GetMesh(), first);
    EXPECT_NEAR(first->BoundsExtents().x, (3 * 0.72f + 0.14f) / 2, 1e-4) << "one block is one cell pitch";

    // The earlier 3x2 field needs 2 * (10 + 1) + 4 * 4 = 38 vertices and a single cell 26, so
    // leftovers of the old outline would show in the count.
    border.SetBorderMesh(Field({"#"}));
    EXPECT_EQ(renderer.GetMesh(), border.GetMesh());
    EXPECT_EQ(border.GetMesh()->vertices.size(), 2u * (4 + 1) + 4 * 4);

    border.SetBorderMesh({});
    EXPECT_TRUE(border.GetMesh()->vertices.empty());
    // The second cell is out of range in x alone and must still be left out.
    border.SetBorderMesh({{-1, 0}, {-3, 2}});
    EXPECT_TRUE(border.GetMesh()->vertices.empty());
}
