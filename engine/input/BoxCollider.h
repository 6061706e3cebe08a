#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/input/SortKey.h"

namespace engine {

// A rectangle in its object's space (centre and size in x and y) that takes touches.
class BoxCollider : public Component {
public:
    // Size of the box in its object's space.
    const Vec3& Size() const { return m_size; }
    void SetSize(const Vec3& size) { m_size = size; }
    // Centre of the box in its object's space.
    const Vec3& Center() const { return m_center; }
    void SetCenter(const Vec3& center) { m_center = center; }

    // True when the world point lies inside the box (seen along z).
    bool Contains(const Vec3& world) const;
    // Front-to-back key: from a SortKeySource on the object, else the box centre's z.
    SortKey GetSortKey() const;

    // A see-through box is a hole in the layer of its parent: a touch on it goes on to what lies
    // behind, passing over every collider under that parent (an overlay's cut-outs).
    bool SeeThrough() const { return m_seeThrough; }
    void SetSeeThrough(bool on) { m_seeThrough = on; }

    // Reads "size", "center" and "seeThrough".
    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Vec3 m_size{1, 1, 0};
    Vec3 m_center{0, 0, 0};
    bool m_seeThrough = false;
};

} // namespace engine
