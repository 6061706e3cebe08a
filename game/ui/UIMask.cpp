/*
 * Builds a four-corner quad and, if wanted, a box collider matching its extent. Creation and every
 * reshape go through Build, which refills the mesh the renderer already holds or makes one owned
 * by this component. Changing the size, depth or collider fields has no effect until Build runs
 * again.
 */
#include "game/ui/UIMask.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/input/BoxCollider.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace {

const engine::Vec2 kCornerUV[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
// Both triangles share the diagonal from corner 0 to corner 3 and wind the same way, so they face
// the same side.
const int kTriangles[6] = {0, 3, 1, 2, 3, 0};
// The touch area is a paper-thin box on the rectangle.
constexpr float kColliderThickness = 0.0002f;

} // namespace

// Defined here because the unique_ptr member needs the full Mesh type, which the header only
// declares.
UIMask::UIMask() = default;
UIMask::~UIMask() = default;

void UIMask::Load(const engine::TemplateFields& fields)
{
    size = fields.GetVec2("size", size);
    depth = fields.Float("depth", depth);
    createBoxCollider = fields.Bool("createBoxCollider", createBoxCollider);
}

void UIMask::OnCreate()
{
    Build(0);
}

void UIMask::OnRelease()
{
    // The renderer holds a bare pointer, so it must let go of our mesh before that is freed; a
    // mesh from elsewhere is left in place.
    if (m_holder && m_mesh && m_holder->GetMesh() == m_mesh.get())
        m_holder->SetMesh(nullptr);
    m_mesh.reset();
}

engine::MeshRenderer* UIMask::Holder()
{
    // The flag, not the pointer, marks the lookup as done, so a missing renderer is searched for
    // and warned about only once.
    if (!m_lookedUp) {
        m_lookedUp = true;
        m_holder = GetObject().GetComponent<engine::MeshRenderer>();
        m_collider = GetObject().GetComponent<engine::BoxCollider>();
        if (!m_holder)
            Util::Debug::LogWarning("UIMask: '" + GetObject().Name() + "' has no mesh renderer; the rectangle is not drawn");
    }
    return m_holder;
}

const engine::Mesh* UIMask::GetMesh() const
{
    if (m_holder && m_holder->GetMesh())
        return m_holder->GetMesh();
    return m_mesh.get();
}

void UIMask::Build(int sortingOrder)
{
    (void)sortingOrder;
    engine::MeshRenderer* holder = Holder();
    // Without a renderer the quad is still built into m_mesh, as the collider takes its extent
    // from the mesh bounds.
    engine::Mesh* mesh = holder ? holder->GetMesh() : m_mesh.get();
    if (!mesh) {
        m_mesh = std::make_unique<engine::Mesh>();
        mesh = m_mesh.get();
        if (holder)
            holder->SetMesh(mesh);
    }
    FillMesh(*mesh);

    if (createBoxCollider) {
        if (!m_collider)
            m_collider = &GetObject().AddComponent<engine::BoxCollider>();
        // A touch area switched off by an earlier build counts as none.
        m_collider->SetEnabled(true);
        const engine::Vec3& c = mesh->BoundsCenter();
        const engine::Vec3& e = mesh->BoundsExtents();
        m_collider->SetCenter({c.x, c.y, -depth});
        // Extents are half sizes: a 4 by 2 rectangle has extents 2 and 1, doubled back here.
        m_collider->SetSize({2 * e.x, 2 * e.y, kColliderThickness});
    } else if (m_collider) {
        // Components stay with their object here, so the touch area is switched off for good.
        m_collider->SetEnabled(false);
    }
}

engine::Mesh& UIMask::FillMesh(engine::Mesh& mesh) const
{
    mesh.Clear();
    mesh.vertices = {{0, 0, -depth}, {size.x, 0, -depth}, {0, size.y, -depth}, {size.x, size.y, -depth}};
    mesh.uv.assign(std::begin(kCornerUV), std::end(kCornerUV));
    mesh.triangles.assign(std::begin(kTriangles), std::end(kTriangles));
    // The bounds are flat at z 0 although the corners lie at -depth, which is why Build gives the
    // collider its own z.
    mesh.SetBounds({size.x / 2, size.y / 2, 0}, {size.x / 2, size.y / 2, 0});
    return mesh;
}

void UIMask::ReshapeBounds(const engine::Vec2& dMin, const engine::Vec2& dMax)
{
    engine::Transform& t = GetTransform();
    t.SetPosition(t.TransformPoint({dMin.x, dMin.y, 0}));
    // dMax is an offset from the old far corner. Size 2 by 2 with dMin (-1, -1) and dMax (1, 0)
    // becomes 4 by 3, its far corner at the old local point (3, 2).
    size = {size.x + dMax.x - dMin.x, size.y + dMax.y - dMin.y};
    Build(0);
}
