/*
 * Builds world matrices on demand and keeps them until something changes. A read climbs through
 * the parents and fills in what is missing, while a change walks down the children and marks their
 * matrices as outdated.
 */
#include "engine/core/Transform.h"

#include "engine/core/Object.h"

namespace engine {

Transform* Transform::Parent() const
{
    Object* p = m_object->Parent();
    return p ? &p->GetTransform() : nullptr;
}

const Mat4& Transform::WorldMatrix() const
{
    if (!m_worldValid) {
        // The parent's matrix is built first, so a kept matrix has kept ones above it, which
        // Invalidate relies on to stop early.
        Transform* p = Parent();
        if (p)
            m_world = p->WorldMatrix() * LocalMatrix();
        else
            m_world = LocalMatrix();
        m_worldValid = true;
        // One counter serves all transforms, so two builds do not share a stamp.
        static std::uint64_t stamps = 0;
        m_worldStamp = ++stamps;
    }
    return m_world;
}

const Mat4& Transform::WorldInverse() const
{
    if (!m_inverseValid || !m_worldValid) {
        if (!m_inverse) m_inverse = std::make_unique<Mat4>();
        *m_inverse = WorldMatrix().Inverse();
        m_inverseValid = true;
    }
    return *m_inverse;
}

void Transform::Invalidate()
{
    // A kept matrix below means every one above it is kept too; one already forgotten means
    // the whole branch below it is.
    if (!m_worldValid) return;
    m_worldValid = false;
    m_inverseValid = false;
    for (size_t i = 0; i < m_object->ChildCount(); ++i)
        m_object->Child(i)->GetTransform().Invalidate();
}

Vec3 Transform::Position() const
{
    Transform* p = Parent();
    // The position is already in the parent's space, so this object's own matrix need not be
    // built.
    return p ? p->WorldMatrix().MultiplyPoint(m_position) : m_position;
}

void Transform::SetPosition(const Vec3& world)
{
    Transform* p = Parent();
    SetLocalPosition(p ? p->WorldInverse().MultiplyPoint(world) : world);
}

} // namespace engine
