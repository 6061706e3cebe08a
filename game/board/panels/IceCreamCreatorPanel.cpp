/*
 * Keeps a shared count of active sources and spins the sprite every frame.
 */
#include "game/board/panels/IceCreamCreatorPanel.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void IceCreamCreatorPanel::OnActivate()
{
    Panel::OnActivate();
    ++m_Count;
}

void IceCreamCreatorPanel::OnDeactivate()
{
    Panel::OnDeactivate();
    --m_Count;
}

void IceCreamCreatorPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }

void IceCreamCreatorPanel::OnFrame()
{
    if (!m_SpriteRender)
        return;
    engine::Transform& t = m_SpriteRender->GetTransform();
    engine::Vec3 e = t.LocalEuler();
    // Scaling by the frame time keeps the speed independent of frame rate: a 0.02 second frame
    // turns it by -2 degrees.
    t.SetLocalEuler({e.x, e.y, e.z + TurnSpeed * engine::Time::Delta()});
}
