/*
 * Plays short particle bursts from a pooled object and schedules its own return to the pool. Both
 * kinds of burst stop the four systems first, then place the object, start the systems they need
 * and set the return time. The systems come from the template in Load, and one that is absent is
 * skipped.
 */
#include "game/ability/ItemEffect.h"

#include "game/ability/EffectManager.h"
#include "game/core/ObjectPool.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/ParticleSystem.h"

namespace {
// The ring of every burst has one size, whatever a previous use left.
constexpr float kRingSize = 1.2f;
constexpr float kBurstTime = 1.5f;
constexpr float kSwitchTime = 1.0f;
} // namespace

void ItemEffect::Load(const engine::TemplateFields& fields)
{
    Shine = fields.ComponentAt<engine::ParticleSystem>("Shine");
    Ring = fields.ComponentAt<engine::ParticleSystem>("Ring");
    Powder = fields.ComponentAt<engine::ParticleSystem>("Powder");
    Flash = fields.ComponentAt<engine::ParticleSystem>("Flash");
}

void ItemEffect::StopAll()
{
    for (engine::ParticleSystem* system : {Shine, Ring, Powder, Flash})
        if (system)
            system->Stop();
}

void ItemEffect::DefaultBrustEffect(const engine::Vec3& pos, ColorType color, std::uint8_t effect)
{
    // A reused instance may still be playing a system that this burst does not start, such as
    // Shine.
    StopAll();
    GetTransform().SetPosition({pos.x, pos.y, -1.0f});
    const engine::Color tint = EffectManager::PieceColor(color);
    if (Ring) {
        Ring->startSize = {kRingSize};
        SetColor(Ring, tint);
        Ring->Play();
    }
    // The bits are independent: 3 adds powder and flash, 0 leaves the ring alone.
    if ((effect & kPowder) && Powder) {
        SetColor(Powder, tint);
        Powder->Play();
    }
    if ((effect & kFlash) && Flash) {
        SetColor(Flash, tint);
        Flash->Play();
    }
    SetRestoreTime(kBurstTime);
}

void ItemEffect::SwitchEffect(const engine::Vec3& pos)
{
    StopAll();
    GetTransform().SetPosition(pos);
    if (Shine)
        Shine->Play();
    SetRestoreTime(kSwitchTime);
}

void ItemEffect::SwitchEffect(engine::Object& target)
{
    engine::Vec3 pos = target.GetTransform().Position();
    pos.z -= 1.0f;
    SwitchEffect(pos);
}

void ItemEffect::Reset(const engine::Vec3& pos)
{
    GetTransform().SetPosition(pos);
    StopAll();
}

void ItemEffect::SetColor(engine::ParticleSystem* main, const engine::Color& color)
{
    if (main)
        main->startColor = {color.r, color.g, color.b, main->startColor.a};
}

void ItemEffect::Restore()
{
    // With no pool instance there is nothing to return to, and the call does nothing.
    if (ObjectPool::Instance())
        BaseRestore::Restore();
}
