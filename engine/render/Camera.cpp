/*
 * Converts between world units, y up, and screen pixels, y down, for an orthographic view. The
 * conversions derive their scale from the viewport height and the half height in units, reading
 * both and the object's position on each call, so a moved camera takes effect at once. The engine
 * knows the camera from activation to deactivation.
 */
#include "engine/render/Camera.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

namespace engine {

Rect Camera::Viewport() const
{
    if (!m_viewport.Empty()) return m_viewport;
    Engine& e = Engine::Get();
    return {0, 0, static_cast<float>(e.ScreenWidth()), static_cast<float>(e.ScreenHeight())};
}

Vec3 Camera::Position() const { return GetTransform().Position(); }

// The viewport's height spans twice m_orthoSize: 720 pixels at size 5 give 72 pixels per unit.
float Camera::PixelsPerUnit() const { return Viewport().h / (2.0f * m_orthoSize); }

Rect Camera::WorldView() const
{
    Rect vp = Viewport();
    float halfH = m_orthoSize;
    float halfW = vp.h > 0 ? m_orthoSize * vp.w / vp.h : 0;
    Vec3 p = Position();
    return {p.x - halfW, p.y - halfH, halfW * 2, halfH * 2};
}

Vec2 Camera::WorldToScreen(const Vec3& world) const
{
    Rect vp = Viewport();
    float s = PixelsPerUnit();
    Vec3 p = Position();
    return {vp.x + vp.w * 0.5f + (world.x - p.x) * s, vp.y + vp.h * 0.5f - (world.y - p.y) * s};
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const
{
    Rect vp = Viewport();
    float s = PixelsPerUnit();
    Vec3 p = Position();
    return {p.x + (screen.x - vp.x - vp.w * 0.5f) / s, p.y - (screen.y - vp.y - vp.h * 0.5f) / s, 0};
}

void Camera::Load(const TemplateFields& fields)
{
    m_order = fields.Int("order", m_order);
    // Uses the setter so that a zero or negative size becomes 1e-6 and PixelsPerUnit() never
    // divides by zero.
    SetOrthographicSize(fields.Float("orthographicSize", m_orthoSize));
    m_mask = static_cast<std::uint32_t>(fields.Int64("cullingMask", m_mask));
    m_viewport = fields.GetRect("viewport", m_viewport);
}

void Camera::OnActivate() { Engine::Get().AddCamera(this); }
void Camera::OnDeactivate() { Engine::Get().RemoveCamera(this); }

} // namespace engine
