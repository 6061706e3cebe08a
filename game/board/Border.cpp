/*
 * Draws the outline around the playable cells as one textured strip mesh. SetBorderMesh hands the
 * cells to CreateBorderMesh, which marks them in a grid, groups them into regions, traces each
 * region's contour, rounds its corners and turns it into a strip. A second pass over the inverted
 * grid does the same for enclosed holes. The component owns the finished mesh and the renderer
 * only points to it, so the renderer has to be switched before a mesh is freed.
 */
#include "game/board/Border.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

using engine::Mesh;
using engine::Vec3;

namespace {

using Table = std::map<int, std::set<int>>;

// Lengths, and the sine in CreateLineMesh, at or below about this size are treated as zero to keep
// divisions finite.
constexpr float kTiny = 0.00001f;

// Gives the zero vector for a very short input, so coinciding points do not cause a division by
// zero.
Vec3 Unit(const Vec3& v)
{
    return v.Length() < kTiny ? Vec3{} : v / v.Length();
}

// The side normal of a segment: its direction turned a quarter in the plane.
Vec3 SideNormal(const Vec3& d)
{
    // For example, direction (1, 0) gives (0, 1). Along the contours traced below this normal
    // points into the region.
    return Unit({-d.y, d.x, 0});
}

bool IsZero(const Vec3& v)
{
    return v.Length() < kTiny;
}

// Contour points are the corners between cells, not cells: point (x, y) is where cells x, x + 1, y
// and y + 1 meet. With cells centred on multiples of blockSize, that corner lies half a block
// further on. For blockSize 0.8, point (-1, -1) becomes (-0.4, -0.4), a corner of cell (0, 0).
void AddRing(Mesh& out, const std::vector<Point>& points, float blockSize, float round, float lineWidth,
    float lineUVScale, bool isHole)
{
    std::vector<Vec3> positions;
    positions.reserve(points.size());
    for (const Point& p : points)
        positions.push_back({blockSize * p.x + blockSize / 2, blockSize * p.y + blockSize / 2, 0});
    positions = Border::MakeRound(positions, round);
    out.Append(Border::CreateLineMesh(positions, lineWidth, lineUVScale, false, true, isHole,
        Border::LineOffset::Centered));
}

} // namespace

// Defaulted here, where Mesh is a complete type, as destroying the owned mesh requires.
Border::Border() = default;
Border::~Border() = default;

void Border::Load(const engine::TemplateFields& fields)
{
    BlockPixel = fields.Float("BlockPixel", BlockPixel);
    round = fields.Float("round", round);
    lineWidth = fields.Float("lineWidth", lineWidth);
    lineUVScale = fields.Float("lineUVScale", lineUVScale);
}

void Border::SetBorderMesh(const std::vector<Point>& data)
{
    m_Points = data;
    // Sizes in the template are in pixels, at 100 to a world unit, so 80 becomes 0.8. lineUVScale
    // is a plain factor and is not converted.
    auto built = std::make_unique<Mesh>(
        CreateBorderMesh(data, BlockPixel * 0.01f, round * 0.01f, lineWidth * 0.01f, lineUVScale));
    // The renderer gets the new mesh while the old one is still alive; assigning to the member
    // first would leave it pointing at freed memory for a moment.
    if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>())
        renderer->SetMesh(built.get());
    else
        Util::Debug::LogWarning("Border: '" + GetObject().Name() + "' has no mesh renderer; the outline is not drawn");
    // The previous stage's outline goes at once.
    mesh = std::move(built);
}

void Border::OnRelease()
{
    // Detaches only its own mesh, before freeing it; a mesh set by someone else stays in place.
    if (auto* renderer = GetObject().GetComponent<engine::MeshRenderer>(); renderer && renderer->GetMesh() == mesh.get())
        renderer->SetMesh(nullptr);
    mesh.reset();
}

Mesh Border::CreateBorderMesh(
    const std::vector<Point>& data, float blockSize, float round, float lineWidth, float lineUVScale)
{
    Mesh out;
    std::vector<Point> cells;
    for (const Point& p : data) {
        // Columns start at 0, so a negative column has no place in the grid.
        if (p.x < 0) {
            Util::Debug::LogWarning("Border: cell column " + std::to_string(p.x) + " is outside the grid");
            continue;
        }
        cells.push_back(p);
    }
    if (cells.empty())
        return out;

    int minY = cells.front().y, maxY = cells.front().y, maxX = cells.front().x;
    for (const Point& p : cells) {
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
        maxX = std::max(maxX, p.x);
    }
    // Filled row by row from the lowest y, each row from x = 0. Labelling and contour tracing both
    // rely on this order.
    ListMeshInfo grid;
    for (int y = minY; y <= maxY; ++y)
        for (int x = 0; x <= maxX; ++x)
            grid.cells.push_back({x, y, false, 0});
    for (const Point& p : cells)
        grid(p.x, p.y)->Exist = true;

    // Cells that touch only at a corner count as one region here and share one contour.
    const int regions = ConnectedComponentLabeling(grid, true);
    for (int label = 1; label <= regions; ++label)
        if (auto contour = DetectingMarchingSquares(grid, label))
            AddRing(out, *contour, blockSize, round, lineWidth, lineUVScale, false);

    // Holes: the regions of non-playable cells that do not reach the grid's edge.
    for (MeshInfo& m : grid.cells) {
        // Inverts the grid for the second pass. Labels must go back to 0, since labelling reads
        // any other value as a neighbour already visited.
        m.Label = 0;
        m.Exist = true;
    }
    for (const Point& p : cells)
        grid(p.x, p.y)->Exist = false;
    // Corners do not connect here, the counterpart of the first pass: a gap that meets the outside
    // only diagonally is still a hole. In a 3 x 3 block without its centre, the centre is a region
    // off the edge and gets a ring.
    const int holes = ConnectedComponentLabeling(grid, false);
    std::set<int> outside;
    for (const MeshInfo& m : grid.cells)
        if (m.x == 0 || m.x == maxX || m.y == minY || m.y == maxY)
            outside.insert(m.Label);
    for (int label = 1; label <= holes; ++label) {
        if (outside.count(label))
            continue;
        if (auto contour = DetectingMarchingSquares(grid, label))
            AddRing(out, *contour, blockSize, round, lineWidth, lineUVScale, true);
    }
    out.RecalculateBounds();
    return out;
}

// Labels connected cells in two passes and returns the largest label left, not the number of
// regions. Merging leaves gaps: if 1 and 2 join and 3 stays apart, the result is 3 and no cell has
// label 2, which the tracing answers with nullopt. Labels must be 0 on entry.
int Border::ConnectedComponentLabeling(ListMeshInfo& data, bool dir8)
{
    Table table;
    int next = 1;
    auto labelAt = [&data](int x, int y) {
        const MeshInfo* m = data(x, y);
        return m ? m->Label : 0;
    };
    for (MeshInfo& cell : data.cells) {
        if (!cell.Exist)
            continue;
        std::vector<int> found;
        auto look = [&](int x, int y) {
            if (int l = labelAt(x, y))
                found.push_back(l);
        };
        // Only neighbours earlier in the grid order are looked at, as later ones have no label
        // yet.
        look(cell.x, cell.y - 1);
        look(cell.x - 1, cell.y);
        if (dir8) {
            look(cell.x + 1, cell.y - 1);
            look(cell.x - 1, cell.y - 1);
        }
        if (found.empty()) {
            cell.Label = next;
            table[next] = {next};
            ++next;
            continue;
        }
        // Takes the smallest neighbouring label and records that all the labels found belong
        // together.
        cell.Label = *std::min_element(found.begin(), found.end());
        for (int n : found)
            table[n].insert(found.begin(), found.end());
    }

    // Equivalences are merged until nothing changes, so no chain of links is left half
    // resolved and no region is traced as two.
    for (bool changed = true; changed;) {
        changed = false;
        for (auto& [k, list] : table) {
            const std::set<int> mine = list;
            for (int n : mine) {
                if (n == k)
                    continue;
                std::set<int>& other = table[n];
                const std::size_t before = other.size();
                other.insert(mine.begin(), mine.end());
                changed = changed || other.size() != before;
            }
        }
    }

    int largest = 0;
    for (MeshInfo& cell : data.cells) {
        if (cell.Label == 0)
            continue;
        // The set is ordered, so its first entry is the smallest equivalent label. With links 1-2
        // and 2-3, all three labels end up as 1.
        cell.Label = *table[cell.Label].begin();
        largest = std::max(largest, cell.Label);
    }
    return largest;
}

// Describes the 2 x 2 window whose lowest corner is cell (x, y) as four bits, one per cell with
// this label. Cells off the grid count as absent, so windows may hang over the edge.
int Border::CheckMarchingSquare(const ListMeshInfo& data, int x, int y, int label)
{
    auto has = [&](int cx, int cy) {
        const MeshInfo* m = data(cx, cy);
        return m && m->Label == label;
    };
    return (has(x, y) ? 1 : 0) | (has(x + 1, y) ? 2 : 0) | (has(x + 1, y + 1) ? 4 : 0) | (has(x, y + 1) ? 8 : 0);
}

// Walks the region's outline and returns it as a closed list whose last point repeats the first. A
// single cell (0, 0) gives codes 4, 8, 1, 2 and the points (-1, -1), (0, -1), (0, 0), (-1, 0),
// (-1, -1).
std::optional<std::vector<Point>> Border::DetectingMarchingSquares(const ListMeshInfo& data, int label)
{
    const MeshInfo* first = nullptr;
    for (const MeshInfo& m : data.cells)
        if (m.Label == label) {
            first = &m;
            break;
        }
    if (!first || label == 0)
        return std::nullopt;

    enum class Step { None, Left, Right, Up, Down };
    // The first cell in grid order has no cell of its region before it in its row or in the row
    // above, so this window holds it alone and the walk starts with code 4.
    const Point start{first->x - 1, first->y - 1};
    std::vector<Point> contour{start};
    Point v = start;
    Step previous = Step::None;
    // A contour walks each window edge at most once; more steps than that means it is lost.
    const std::size_t limit = 4 * (data.cells.size() + 1);
    while (contour.size() <= limit) {
        Step step = Step::None;
        switch (CheckMarchingSquare(data, v.x, v.y, label)) {
        case 1: case 3: case 7: step = Step::Left; break;
        case 2: case 6: case 14: step = Step::Up; break;
        case 4: case 12: case 13: step = Step::Right; break;
        case 8: case 9: case 11: step = Step::Down; break;
        // Codes 5 and 10 are two cells touching at a corner. The previous step tells which of them
        // the walk is following, and the turn crosses over to the other, so both stay on one
        // contour.
        case 5: step = previous == Step::Down ? Step::Right : Step::Left; break;
        case 10: step = previous == Step::Left ? Step::Down : Step::Up; break;
        // Codes 0 and 15 have no edge to follow.
        default: return std::nullopt;
        }
        switch (step) {
        case Step::Left: --v.x; break;
        case Step::Right: ++v.x; break;
        case Step::Up: --v.y; break;
        case Step::Down: ++v.y; break;
        case Step::None: break;
        }
        previous = step;
        contour.push_back(v);
        if (v == start)
            return contour;
    }
    Util::Debug::LogError("Border: the contour of region " + std::to_string(label) + " does not close");
    return std::nullopt;
}

// Expects a closed ring whose last point repeats the first, and returns one. A radius above half a
// side would make the points of neighbouring corners pass each other.
std::vector<Vec3> Border::MakeRound(const std::vector<Vec3>& vec, float radius)
{
    std::vector<Vec3> out;
    const std::size_t n = vec.size();
    if (n < 3)
        return vec;
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const Vec3& p = vec[i];
        const Vec3& before = i == 0 ? vec[n - 2] : vec[i - 1];
        const Vec3 a = Unit(before - p);
        const Vec3 b = Unit(vec[i + 1] - p);
        // A small cosine means a roughly right-angled corner; points on a straight run are kept as
        // they are.
        if (std::fabs(a.Dot(b)) >= 0.1f) {
            out.push_back(p);
            continue;
        }
        // Three points replace the corner. With arms (1, 0) and (0, 1) from the origin and radius
        // 0.1 they are (0.1, 0), (0.03, 0.03) and (0, 0.1).
        out.push_back(p + a * radius);
        out.push_back(p + (a + b) * (radius * 0.3f));
        out.push_back(p + b * radius);
    }
    out.push_back(out.front());
    return out;
}

// Lays two vertices at each point, one on either side of the line, and joins consecutive pairs
// with two triangles. Fewer than two points give an empty mesh.
Mesh Border::CreateLineMesh(const std::vector<Vec3>& pos, float lineWidth, float uvScale, bool flipY, bool closed,
    bool isHole, LineOffset Loffset)
{
    Mesh mesh;
    const std::size_t n = pos.size();
    if (n < 2)
        return mesh;

    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int v = static_cast<int>(2 * i);
        mesh.triangles.insert(mesh.triangles.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }

    std::vector<float> distance(n, 0);
    for (std::size_t i = 1; i < n; ++i)
        distance[i] = distance[i - 1] + (pos[i] - pos[i - 1]).Length();
    const float total = distance[n - 1];
    // A whole number of repeats along the line, so the texture meets itself where a ring closes.
    const float repeats = std::floor(total + 0.5f);

    // A ring starts with the normal of its last segment, so its first joint is bent like any other
    // and meets the strip's end.
    Vec3 previous = closed ? SideNormal(pos[n - 1] - pos[n - 2]) : Vec3{};
    mesh.vertices.resize(2 * n);
    mesh.uv.resize(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        // In a ring the last point equals the first, so the segment that follows it is the one
        // from point 0 to point 1.
        const std::size_t next = i + 1 < n ? i + 1 : 1;
        const Vec3 d = pos[next] - pos[i];
        const Vec3 c = SideNormal(d);
        const Vec3 m = Unit(previous + c);
        // Widens the strip at a bend so its sides stay lineWidth apart; a degenerate joint keeps the plain width.
        float k = 1;
        if (!IsZero(d) && !IsZero(m)) {
            // On a straight run the joint normal is at 90 degrees to the segment and k is 1; at a
            // right angle it is at 45 degrees and k is about 1.41. The clamp keeps rounding errors
            // out of acos.
            const float cosine = std::clamp(Unit(d).Dot(m), -1.0f, 1.0f);
            const float sine = std::sin(std::acos(cosine));
            if (sine > kTiny)
                k = 1 / sine;
        }
        Vec3 first, second;
        switch (Loffset) {
        case LineOffset::Centered: {
            const Vec3 h = m * (lineWidth * 0.5f * k);
            first = pos[i] - h;
            second = pos[i] + h;
            break;
        }
        case LineOffset::Inner:
            first = pos[i] - m * lineWidth;
            second = pos[i];
            break;
        case LineOffset::Outer:
            first = pos[i];
            second = pos[i] + m * lineWidth;
            break;
        }
        // The normal points into the traced region, which for a hole is the empty side. Swapping
        // keeps the same edge of the texture facing the playable cells.
        if (isHole)
            std::swap(first, second);
        mesh.vertices[2 * i] = first;
        mesh.vertices[2 * i + 1] = second;
        const float u = total > kTiny ? distance[i] * repeats * uvScale / total : 0;
        mesh.uv[2 * i] = {u, flipY ? 1.0f : 0.0f};
        mesh.uv[2 * i + 1] = {u, flipY ? 0.0f : 1.0f};
        previous = c;
    }
    mesh.RecalculateBounds();
    return mesh;
}
