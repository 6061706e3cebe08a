#pragma once

#include "engine/core/Math.h"
#include "engine/render/TexturedRenderable.h"

#include <vector>
#include <string>

namespace engine {

struct Sprite;

// A fading strip left behind by its moving object.
class TrailRenderer : public TexturedRenderable {
public:
    // Seconds a point of the trail lives.
    float time = 0.5f;
    float startWidth = 0.2f, endWidth = 0.0f;
    // Colour at the object (start) and at the old end of the trail.
    Color startColor = Color::White(), endColor{1, 1, 1, 0};
    // A new point is laid only after moving this far.
    float minVertexDistance = 0.05f;

    // While on, movement lays new points.
    bool Emitting() const { return m_emitting; }
    void SetEmitting(bool emitting);
    // Removes every point.
    void Clear() { m_points.clear(); }
    int PointCount() const { return static_cast<int>(m_points.size()); }


    // Ages the points and lays one at the object's position (OnLateFrame does it each frame).
    void Advance(float seconds);

    void Collect(DrawList& list) override;
    // Reads "time", widths, colours, "minVertexDistance", "emitting", "sprite", "blend", "sortingOrder".
    void Load(const TemplateFields& fields) override;

protected:
    void OnLateFrame() override;
    void OnDeactivate() override { Clear(); }

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    std::vector<Point> m_points; // oldest first: points are laid at the back, age off the front
    bool m_emitting = true;
};

} // namespace engine
