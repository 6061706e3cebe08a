/*
 * Tests points against a rectangle in its object's space and gives the key by which Input::HitTest
 * picks among overlapping boxes. Input keeps raw pointers to colliders, so activation and
 * deactivation must stay paired.
 */
#include "engine/input/BoxCollider.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/input/Input.h"
#include "engine/input/SortKeySource.h"
#include "engine/io/TemplateFields.h"

#include <cmath>

namespace engine {

bool BoxCollider::Contains(const Vec3& world) const
{
    const Transform& t = GetTransform();
    Mat4 m = t.WorldMatrix();
    // Project along z: solve the x-y part of the world matrix for the local point.
    float a = m.At(0, 0), b = m.At(0, 1), c = m.At(1, 0), d = m.At(1, 1);
    float det = a * d - b * c;
    // The x-y part has no inverse when the box is scaled to 0 or turned edge-on; it then contains
    // nothing, and the division below is avoided.
    if (std::fabs(det) < 1e-12f) return false;
    float wx = world.x - m.At(0, 3) - m.At(0, 2) * m_center.z;
    float wy = world.y - m.At(1, 3) - m.At(1, 2) * m_center.z;
    float lx = (d * wx - b * wy) / det;
    float ly = (-c * wx + a * wy) / det;
    // Edges count as inside: size.x 2 around center.x 1 accepts lx from 0 to 2.
    return std::fabs(lx - m_center.x) <= m_size.x * 0.5f && std::fabs(ly - m_center.y) <= m_size.y * 0.5f;
}

SortKey BoxCollider::GetSortKey() const
{
    // The first SortKeySource in component order decides.
    for (auto& c : GetObject().Components()) {
        if (auto* source = dynamic_cast<const SortKeySource*>(c.get())) return source->GetSortKey();
    }
    SortKey key;
    key.z = GetTransform().TransformPoint(m_center).z;
    return key;
}

void BoxCollider::Load(const TemplateFields& fields)
{
    m_size = fields.GetVec3("size", m_size);
    m_center = fields.GetVec3("center", m_center);
    m_seeThrough = fields.Bool("seeThrough", m_seeThrough);
}

void BoxCollider::OnActivate() { Engine::Get().GetInput().AddCollider(this); }
void BoxCollider::OnDeactivate() { Engine::Get().GetInput().RemoveCollider(this); }

} // namespace engine
