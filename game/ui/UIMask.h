#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace engine {
class BoxCollider;
class Mesh;
class MeshRenderer;
}

// A flat rectangle set a little in front of its object, with an optional touch area of the
// same extent. What it does on screen (cover, cut out) comes from the object's mesh renderer.
class UIMask : public engine::Component {
public:
    UIMask();
    ~UIMask() override;

    // Width and height in the object's local units; the origin is the lower-left corner.
    engine::Vec2 size{1, 1};
    // How far in front of the object the rectangle lies.
    float depth = 1;
    // Give the rectangle a touch area.
    bool createBoxCollider = true;

    // Rebuilds the rectangle and its touch area from the fields; sortingOrder is not read.
    void Build(int sortingOrder = 0);
    // Writes the rectangle into mesh and returns it.
    engine::Mesh& FillMesh(engine::Mesh& mesh) const;
    // Grows the rectangle: its origin moves to the local point dMin and the size widens to reach dMax.
    void ReshapeBounds(const engine::Vec2& dMin, const engine::Vec2& dMax);

    // The rectangle built, or none before the first build.
    const engine::Mesh* GetMesh() const;

    // Reads "size", "depth" and "createBoxCollider".
    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
    void OnRelease() override;

private:
    engine::MeshRenderer* Holder();

    engine::MeshRenderer* m_holder = nullptr;
    engine::BoxCollider* m_collider = nullptr;
    bool m_lookedUp = false;
    std::unique_ptr<engine::Mesh> m_mesh;
};
