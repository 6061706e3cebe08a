/*
 * Draws a mesh through the draw list, either as a mask that shows the backdrop or as tinted,
 * optionally textured triangles. When the picture repeats, Collect first has SplitIntoRepeats cut
 * the triangles at whole texture coordinates, so that each piece lies within one copy of the
 * picture. The cut mesh is kept in object space and reused until the source arrays change, while
 * screen positions, tint and page coordinates are worked out on every call.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

namespace {

struct Corner {
    Vec3 position;
    Vec2 uv;
    Color color;
};

Corner Mix(const Corner& a, const Corner& b, float t)
{
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

// Keeps the part of a polygon where the chosen coordinate (0 = u, 1 = v), times sign, is at least limit.
void ClipAgainst(std::vector<Corner>& poly, int axis, float limit, float sign)
{
    if (poly.empty())
        return;
    static thread_local std::vector<Corner> out;
    out.clear();
    // Signed distance from the limit, zero or more on the side that is kept; sign -1 turns the
    // test into "at most limit".
    auto value = [&](const Corner& c) { return sign * ((axis == 0 ? c.uv.x : c.uv.y) - limit); };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Corner& a = poly[i];
        const Corner& b = poly[(i + 1) % poly.size()];
        float va = value(a), vb = value(b);
        if (va >= 0)
            out.push_back(a);
        // The edge crosses the limit, so va and vb differ and the division is sound. From u = 0.5
        // to 2.5 with limit 1, va is -0.5 and vb 1.5, so t is 0.25 and the new corner lands on u =
        // 1.
        if ((va >= 0) != (vb >= 0))
            out.push_back(Mix(a, b, va / (va - vb)));
    }
    poly.swap(out);
}

} // namespace

// The previous owned mesh is destroyed here, so references to it from earlier calls no longer
// hold. A null argument gives an empty mesh, which keeps the returned reference valid.
Mesh& MeshRenderer::SetOwnedMesh(std::unique_ptr<Mesh> mesh)
{
    m_owned = std::move(mesh);
    if (!m_owned)
        m_owned = std::make_unique<Mesh>();
    m_mesh = m_owned.get();
    return *m_owned;
}

// The result is cleared first, so in and out must be different meshes. Pieces do not share
// corners, since the same point can need u = 1 in one repeat and u = 0 in the next.
void MeshRenderer::SplitIntoRepeats(const Mesh& in, Mesh& out)
{
    out.Clear();
    auto corner = [&](int i) {
        return Corner{in.vertices[i], i < static_cast<int>(in.uv.size()) ? in.uv[i] : Vec2{},
                      i < static_cast<int>(in.colors.size()) ? in.colors[i] : Color::White()};
    };
    auto emit = [&](const std::vector<Corner>& poly, float du, float dv) {
        if (poly.size() < 3)
            return;
        int base = static_cast<int>(out.vertices.size());
        for (const Corner& c : poly) {
            out.vertices.push_back(c.position);
            // Moves the piece back to the first repeat: u = 2.25 in the repeat starting at 2
            // becomes 0.25. The clamp takes off what the tolerance or rounding leaves outside 0 to
            // 1.
            out.uv.push_back({Clamp01(c.uv.x - du), Clamp01(c.uv.y - dv)});
            out.colors.push_back(c.color);
        }
        // A triangle cut by straight lines stays convex, so a fan from its first corner fills it.
        for (size_t k = 1; k + 1 < poly.size(); ++k) {
            out.triangles.push_back(base);
            out.triangles.push_back(base + static_cast<int>(k));
            out.triangles.push_back(base + static_cast<int>(k) + 1);
        }
    };
    const int n = static_cast<int>(in.vertices.size());
    for (size_t t = 0; t + 2 < in.triangles.size(); t += 3) {
        int i0 = in.triangles[t], i1 = in.triangles[t + 1], i2 = in.triangles[t + 2];
        if (i0 < 0 || i1 < 0 || i2 < 0 || i0 >= n || i1 >= n || i2 >= n)
            continue;
        std::vector<Corner> tri{corner(i0), corner(i1), corner(i2)};
        float u0 = std::min({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x}), u1 = std::max({tri[0].uv.x, tri[1].uv.x, tri[2].uv.x});
        float v0 = std::min({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y}), v1 = std::max({tri[0].uv.y, tri[1].uv.y, tri[2].uv.y});
        // A small tolerance keeps a coordinate of exactly 2.0 in the second repeat, not a sliver of the third.
        constexpr float kEps = 1e-4f;
        // Repeats ua up to but not including ub are covered: u from -0.5 to 1.5 gives -1 to 2,
        // three columns. The max keeps one column when u is the same at all three corners.
        int ua = static_cast<int>(std::floor(u0 + kEps)), ub = std::max(ua + 1, static_cast<int>(std::ceil(u1 - kEps)));
        int va = static_cast<int>(std::floor(v0 + kEps)), vb = std::max(va + 1, static_cast<int>(std::ceil(v1 - kEps)));
        // Within a single repeat there is nothing to cut, only the shift.
        if (ub - ua == 1 && vb - va == 1) {
            emit(tri, static_cast<float>(ua), static_cast<float>(va));
            continue;
        }
        for (int iu = ua; iu < ub; ++iu) {
            std::vector<Corner> column = tri;
            ClipAgainst(column, 0, static_cast<float>(iu), 1);
            ClipAgainst(column, 0, static_cast<float>(iu + 1), -1);
            for (int iv = va; iv < vb && column.size() >= 3; ++iv) {
                std::vector<Corner> cell = column;
                ClipAgainst(cell, 1, static_cast<float>(iv), 1);
                ClipAgainst(cell, 1, static_cast<float>(iv + 1), -1);
                emit(cell, static_cast<float>(iu), static_cast<float>(iv));
            }
        }
    }
    out.SetBounds(in.BoundsCenter(), in.BoundsExtents());
}

void MeshRenderer::Load(const TemplateFields& fields)
{
    TexturedRenderable::Load(fields);
    m_color = fields.GetColor("color", m_color);
    m_repeat = fields.Bool("repeat", m_repeat);
    const auto& json = fields.Json();
    // True selects kBeneathCamera, false turns the mask off and an integer is the sorting order to
    // show from below; other values change nothing.
    if (auto mask = json.find("mask"); mask != json.end()) {
        if (mask->is_boolean())
            m_mask = mask->get<bool>() ? std::optional<int>(kBeneathCamera) : std::nullopt;
        else if (mask->is_number_integer())
            m_mask = mask->get<int>();
    }
}

void MeshRenderer::Collect(DrawList& list)
{
    if (!m_mesh || m_mesh->vertices.empty() || m_mesh->triangles.empty())
        return;
    Mat4 world = GetTransform().WorldMatrix();
    // A mask takes only positions and triangles, and returns before the tint is looked at, so a
    // transparent colour does not hide it.
    if (m_mask) {
        std::vector<Vec2>& points = m_points;
        points.clear();
        for (const Vec3& v : m_mesh->vertices)
            points.push_back(list.ToScreen(world.MultiplyPoint(v)));
        list.AddBackdrop(GetSortKey(), *m_mask, points, m_mesh->triangles);
        return;
    }
    if (m_color.a <= 0)
        return;
    const Sprite* sprite = GetSprite();
    const Mesh* mesh = m_mesh;
    if (m_repeat && sprite) {
        // The mesh's arrays are public and can change without notice, so they are compared with a
        // copy of what was last split. The sprite is not part of the test because the split
        // depends on the mesh alone.
        const bool same = m_splitValid && m_splitFrom.vertices == m_mesh->vertices && m_splitFrom.uv == m_mesh->uv &&
                          m_splitFrom.colors == m_mesh->colors && m_splitFrom.triangles == m_mesh->triangles;
        if (!same) {
            SplitIntoRepeats(*m_mesh, m_split);
            m_splitFrom = *m_mesh;
            m_splitValid = true;
        }
        mesh = &m_split;
    }
    std::vector<ScreenVertex>& verts = m_screen;
    verts.clear();
    for (size_t i = 0; i < mesh->vertices.size(); ++i) {
        // PageUV comes after the split, so when repeating it is given only coordinates from 0 to
        // 1.
        Vec2 uv = i < mesh->uv.size() ? mesh->uv[i] : Vec2{};
        Color c = i < mesh->colors.size() ? mesh->colors[i] * m_color : m_color;
        verts.push_back({list.ToScreen(world.MultiplyPoint(mesh->vertices[i])), c, sprite ? sprite->PageUV(uv) : uv});
    }
    list.AddMesh(GetSortKey(), sprite ? sprite->texture : nullptr, verts, mesh->triangles, Blend());
}

} // namespace engine
