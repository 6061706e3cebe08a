/*
 * Lays a copy of a sprite over the original and blends it between black and white for a set time.
 * Play makes the sign a child of the sprite's object, so it follows that object but is also
 * switched off with it. The flash is a task that starts at once if the sign is active, or else
 * from OnActivate. When the time is up the task schedules the return to the pool; if the sign is
 * switched off earlier, OnDeactivate arranges it.
 */
#include "game/ability/SignEffect.h"

#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace {
constexpr float kHalfFlash = 0.1f;
constexpr float kInFront = 0.01f;
} // namespace

void SignEffect::Load(const engine::TemplateFields& fields)
{
    m_Sr = fields.ComponentAt<engine::SpriteRenderer>("m_Sr");
}

void SignEffect::Play(engine::SpriteRenderer* spr, float time)
{
    if (!m_Sr)
        m_Sr = GetObject().GetComponent<engine::SpriteRenderer>();
    engine::Object& self = GetObject();
    engine::Transform& target = spr->GetTransform();
    self.SetParent(&spr->GetObject(), false);
    engine::Vec3 pos = target.Position();
    pos.z -= kInFront;
    GetTransform().SetPosition(pos);
    // Set after the parent, so that local scale 1 and no rotation make the copy match the sprite's
    // own size and angle.
    GetTransform().SetLocalScale({1, 1, 1});
    GetTransform().SetLocalEuler({0, 0, 0});
    if (m_Sr)
        m_Sr->SetSprite(spr->GetSprite());
    m_Time = time;
    if (self.ActiveInHierarchy()) {
        m_isStartPlay = false;
        StartTask(Co_Flash());
    } else {
        m_isStartPlay = true;
    }
}

void SignEffect::OnActivate()
{
    if (!m_isStartPlay)
        return;
    m_isStartPlay = false;
    StartTask(Co_Flash());
}

void SignEffect::OnDeactivate()
{
    // Its piece went away mid-flash (back to the pool with the sign still on it): leave the
    // piece, or the next use of that piece would wear a frozen copy.
    if (!m_Flashing)
        return;
    m_Flashing = false;
    ObjectPool* pool = ObjectPool::Instance();
    const PoolHandle handle = pool ? pool->HandleOf(GetObject()) : PoolHandle{};
    // Still active itself means that a parent was switched off. The call is deferred and holds a
    // handle instead of this object, and it looks the pool up again because that may be gone by
    // then.
    if (pool && GetObject().ActiveSelf())
        Invoke([handle] {
            if (ObjectPool* current = ObjectPool::Instance())
                current->Restore(handle);
        }, 0);
}

engine::Task SignEffect::Co_Flash()
{
    m_Flashing = true;
    engine::SpriteRenderer* sr = m_Sr;
    if (sr)
        sr->SetColor(engine::Color::Black());
    // One way takes 0.1 s, so black to white and back takes 0.2 s. The loop has no end of its own
    // and runs until the Kill below.
    engine::TweenHandle flash = engine::Tweens::Value(0, 1, kHalfFlash, [sr](float v) {
                                       if (sr)
                                           sr->SetColor({v, v, v, 1});
                                   })
                                    .SetTarget(&GetObject())
                                    .SetLoops(-1, engine::LoopType::Yoyo)
                                    .Handle();
    float elapsed = 0;
    while (elapsed < m_Time) {
        co_await engine::WaitFrame{};
        elapsed += engine::Time::Delta();
    }
    engine::Tweens::Kill(flash);
    // Cleared before the return, so that the deactivation that follows is not taken for a flash
    // cut short.
    m_Flashing = false;
    // Back to the pool from outside this task, which the return stops.
    SetRestoreTime(0);
}
