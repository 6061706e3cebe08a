/*
 * Refuses hits and spins an optional handle when AddAction is called.
 */
#include "game/board/panels/CreatorPanel.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

void CreatorPanel::OnCreate()
{
    Panel::OnCreate();
    if (engine::Object* handle = GetObject().FindChild("handle"))
        sr_handle = handle->GetComponent<engine::SpriteRenderer>();
}

void CreatorPanel::Brust(Board*, std::function<void(bool, Panel*)> Complete) { Complete(false, this); }

void CreatorPanel::AddAction()
{
    if (!sr_handle)
        return;
    engine::Transform& t = sr_handle->GetTransform();
    // FastBeyond360 keeps the full -360 degrees; a shortest-way turn would end where it began and
    // show no movement.
    engine::Tweens::Rotate(t, rotation, 0.5f, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::OutQuart);
}
