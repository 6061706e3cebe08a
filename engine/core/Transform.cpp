#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

Transform* Transform::Parent() const
{
    Object* p = m_object->Parent();
    return p ? &p->GetTransform() : nullptr;
}

Mat4 Transform::WorldMatrix() const
{
    Mat4 local = LocalMatrix();
    Transform* p = Parent();
    return p ? p->WorldMatrix() * local : local;
}

Vec3 Transform::Position() const
{
    Transform* p = Parent();
    return p ? p->WorldMatrix().MultiplyPoint(m_position) : m_position;
}

void Transform::SetPosition(const Vec3& world)
{
    Transform* p = Parent();
    m_position = p ? p->WorldMatrix().Inverse().MultiplyPoint(world) : world;
}

} // namespace engine
