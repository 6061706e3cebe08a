#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <cstdint>

namespace engine {

// Orthographic camera looking down -z at its object's position. Cameras with a higher
// order are drawn later and so lie in front, for drawing and for touch.
class Camera : public Component {
public:
    // Drawing and touch order among cameras (higher is in front).
    int Order() const { return m_order; }
    void SetOrder(int order) { m_order = order; }

    // Half the visible height in world units.
    float OrthographicSize() const { return m_orthoSize; }
    void SetOrthographicSize(float size) { m_orthoSize = size > 1e-6f ? size : 1e-6f; }

    // Screen area in pixels (top-left origin); empty means the whole screen.
    void SetViewport(const Rect& pixels) { m_viewport = pixels; }
    // The screen area actually used.
    Rect Viewport() const;

    // Layers this camera shows and takes touches for (bit n = layer n).
    std::uint32_t CullingMask() const { return m_mask; }
    void SetCullingMask(std::uint32_t mask) { m_mask = mask; }
    bool Sees(int layer) const { return layer >= 0 && layer < 32 && (m_mask & (1u << layer)) != 0; }

    // Camera position in the world.
    Vec3 Position() const;
    // Pixels per world unit.
    float PixelsPerUnit() const;
    // Visible world area (x, y of the lower-left corner, width, height).
    Rect WorldView() const;

    // World point to screen pixels (y grows downwards on screen).
    Vec2 WorldToScreen(const Vec3& world) const;
    // Screen pixels to a world point on the plane z = 0.
    Vec3 ScreenToWorld(Vec2 screen) const;

    void Load(const TemplateFields& fields) override;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    Rect m_viewport{};
    float m_orthoSize = 5.0f;
    std::uint32_t m_mask = 0xffffffffu;
    int m_order = 0;
};

} // namespace engine
