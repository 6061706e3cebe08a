#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

class Object;

// Position, rotation (Euler degrees) and scale of an object relative to its parent.
// A half turn about x or y mirrors what is drawn.
class Transform {
public:
    explicit Transform(Object& owner) : m_object(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // The object this transform belongs to.
    Object& GetObject() const { return *m_object; }
    // The parent's transform, or none for a root object.
    Transform* Parent() const;

    // Position relative to the parent.
    const Vec3& LocalPosition() const { return m_position; }
    void SetLocalPosition(const Vec3& p) { Set(m_position, p); }
    // Rotation relative to the parent, Euler degrees (turns past 360 kept).
    const Vec3& LocalEuler() const { return m_euler; }
    void SetLocalEuler(const Vec3& degrees) { Set(m_euler, degrees); }
    // Scale relative to the parent.
    const Vec3& LocalScale() const { return m_scale; }
    void SetLocalScale(const Vec3& s) { Set(m_scale, s); }

    // Position in the world.
    Vec3 Position() const;
    void SetPosition(const Vec3& world);

    // Local to parent.
    Mat4 LocalMatrix() const { return Mat4::TRS(m_position, m_euler, m_scale); }
    // Local to world; kept here, so it stays valid until this transform or one above changes.
    const Mat4& WorldMatrix() const;
    // A point of this object's space in the world.
    Vec3 TransformPoint(const Vec3& local) const { return WorldMatrix().MultiplyPoint(local); }
    // World to local; kept like the world matrix once asked for.
    const Mat4& WorldInverse() const;
    // A world point in this object's space.
    Vec3 InverseTransformPoint(const Vec3& world) const { return WorldInverse().MultiplyPoint(world); }

    // A number that changes whenever the world matrix does, so work that follows it is redone
    // only then.
    std::uint64_t WorldStamp() const
    {
        if (!m_worldValid) WorldMatrix();
        return m_worldStamp;
    }

    // Forgets the world matrices kept here and below: the parent changed.
    void ParentChanged() { Invalidate(); }

private:
    void Set(Vec3& field, const Vec3& value)
    {
        if (field.x == value.x && field.y == value.y && field.z == value.z) return;
        field = value;
        Invalidate();
    }
    void Invalidate();

    Object* m_object;
    // Kept until this transform or one above it changes: most objects stand still.
    mutable Mat4 m_world;
    mutable bool m_worldValid = false;
    // Made on the first ask only: few objects have their children placed in world space.
    mutable std::unique_ptr<Mat4> m_inverse;
    mutable bool m_inverseValid = false;
    mutable std::uint64_t m_worldStamp = 0;
    Vec3 m_position{0, 0, 0};
    Vec3 m_euler{0, 0, 0};
    Vec3 m_scale{1, 1, 1};
};

} // namespace engine
