/*
 * Turns a request for a board effect into a pooled object that is parented under the game field
 * and, for most kinds, already playing. A typical call names a template path and goes through
 * PlayIndex or PlayTint to the typed Take, which fetches the object through the plain Take and
 * looks up its effect component. Kinds that need more set-up are handed out unstarted. The
 * template paths are shared state: Load may replace them, and both OnBegin and later calls read
 * them. Failures come back as null, so a caller has to check the result before using it.
 */
#include "game/ability/EffectManager.h"

#include "game/ability/GhostEffect.h"
#include "game/ability/ItemEffect.h"
#include "game/ability/ParticleManager.h"
#include "game/ability/RainbowConvertEffect.h"
#include "game/ability/SignEffect.h"
#include "game/ability/TwinLineEffect.h"
#include "game/board/ItemManager.h"
#include "game/core/Debug.h"
#include "game/core/ObjectPool.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/io/TemplateFields.h"

#include <utility>

namespace {

// Most effects sit in front of the pieces; booster and special-piece glows at their own depth.
constexpr float kFront = -2.0f;
// Passed as the z argument of Play in place of kFront, so these glows get no shift towards the
// front.
constexpr float kSame = 0.0f;

} // namespace

EffectManager* EffectManager::Instance() { return s_Instance; }

// The newest instance takes over the static pointer, even when an earlier one is still alive.
void EffectManager::OnCreate() { s_Instance = this; }

void EffectManager::OnRelease()
{
    // An instance that has already been replaced must not clear the pointer of its successor, so
    // only the current holder resets it.
    if (s_Instance == this)
        s_Instance = nullptr;
}

void EffectManager::OnBegin()
{
    // May still be null here; GameField looks the controller up again on each call until it finds
    // one.
    matchMgr = MatchManager::Instance();
    ObjectPool* pool = ObjectPool::Instance();
    // Without a pool nothing can be made ahead, but the component stays usable: Take asks for the
    // pool again on each call.
    if (!pool) {
        Util::Debug::LogError("EffectManager: no object pool");
        return;
    }
    // The default burst gets a pool of its own from its prototype. If the path finds no template,
    // only this step is skipped and the reserves below still run.
    const engine::Template* prototype = engine::Template::Find(PF_DefaultEffect);
    if (prototype)
        pool->CreatePool(prototype, kDefaultEffectPool);
    // As many as the longest chains of special pieces have had playing at once, made in the
    // frames before play, so the first such chain builds none.
    const std::pair<const std::string*, int> ahead[] = {
        {&PF_TwinLineEffect, 36}, {&PF_DefaultPiece, 40}, {&PF_BombEffect, 12}, {&PF_SignEffect, 12},
        {&PF_ItemSpecialEffect, 12}, {&PF_ItemChangeEffect, 4},
    };
    // The table holds pointers to the path members, so the reserve uses the same strings that
    // later calls pass to Take, including any that Load replaced.
    for (const auto& [path, count] : ahead)
        pool->Reserve(*path, count);
}

// Paths and names are matched by position alone: entry i of one list must belong to entry i of the
// other. A new template needs a line at the same place in both, otherwise every later path is read
// under the wrong name.
void EffectManager::Load(const engine::TemplateFields& fields)
{
    std::string* paths[] = {
        &PF_DefaultEffect, &PF_DefaultPiece, &PF_BombEffect, &PF_BombBigEffect, &PF_SpiralEffect,
        &PF_DonutEffect, &PF_TimeBombEffect, &PF_CashItemEffect, &PF_RainbowConvertEffect, &PF_GhostEffect,
        &PF_SmokeEffect, &PF_ButterflyEffect, &PF_WaferEffect, &PF_BreadEffect, &PF_LollyCageEffect,
        &PF_IceCageEffect, &PF_IceCreamEffect, &PF_CakeEffect, &PF_JamEffect, &PF_CrackerEffect,
        &PF_BottleEffect, &PF_BottleShine, &PF_MagicColorEffect, &PF_S_TreeEffect, &PF_JewelTreeEffect,
        &PF_SteleHideEffect, &PF_TwinLineEffect, &PF_ItemChangeEffect, &PF_BonusItemChangeEffect,
        &PF_SignEffect, &PF_BigBrustEffect, &PF_RainbowBigBrustEffect, &PF_ItemSpecialEffect,
    };
    static const char* const names[] = {
        "PF_DefaultEffect", "PF_DefaultPiece", "PF_BombEffect", "PF_BombBigEffect", "PF_SpiralEffect",
        "PF_DonutEffect", "PF_TimeBombEffect", "PF_CashItemEffect", "PF_RainbowConvertEffect", "PF_GhostEffect",
        "PF_SmokeEffect", "PF_ButterflyEffect", "PF_WaferEffect", "PF_BreadEffect", "PF_LollyCageEffect",
        "PF_IceCageEffect", "PF_IceCreamEffect", "PF_CakeEffect", "PF_JamEffect", "PF_CrackerEffect",
        "PF_BottleEffect", "PF_BottleShine", "PF_MagicColorEffect", "PF_S_TreeEffect", "PF_JewelTreeEffect",
        "PF_SteleHideEffect", "PF_TwinLineEffect", "PF_ItemChangeEffect", "PF_BonusItemChangeEffect",
        "PF_SignEffect", "PF_BigBrustEffect", "PF_RainbowBigBrustEffect", "PF_ItemSpecialEffect",
    };
    // Counts the names only. The loop below also indexes paths with this count, so both lists have
    // to grow together with the number here.
    static_assert(std::size(names) == 33);
    for (std::size_t i = 0; i < std::size(names); ++i)
        *paths[i] = fields.String(names[i], *paths[i]);
}

// Compares the cached controller with the current one on each call, so a controller that appears
// late or is replaced is picked up. The old pointer is only compared, not followed, before it is
// refreshed.
engine::Object* EffectManager::GameField()
{
    // The controller may come after the factory; without one the effects stay under the pool.
    if (!matchMgr || matchMgr != MatchManager::Instance())
        matchMgr = MatchManager::Instance();
    return matchMgr ? matchMgr->m_gameField : nullptr;
}

engine::Color EffectManager::PieceColor(ColorType color)
{
    if (const ItemManager* items = ItemManager::Instance())
        return items->GetColor(color);
    return engine::Color::White();
}

engine::Object* EffectManager::Take(const std::string& path)
{
    // Looked up on every call rather than cached, so effects work as soon as a pool exists,
    // whatever the order of creation.
    ObjectPool* pool = ObjectPool::Instance();
    if (!pool) {
        Util::Debug::LogError("EffectManager: no object pool for " + path);
        return nullptr;
    }
    return pool->GetObject(path, GameField());
}

// Adds the component lookup to the plain Take. The body lives in this source file, so the template
// can be used only from here.
template <class T>
T* EffectManager::Take(const std::string& path)
{
    engine::Object* object = Take(path);
    if (!object)
        return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) {
        Util::Debug::LogError("EffectManager: template " + path + " lacks its effect");
        // The object has already left the pool, and the caller gets null and could not return it,
        // so it is handed back here.
        if (ObjectPool* pool = ObjectPool::Instance())
            pool->Restore(*object);
    }
    return component;
}

ParticleManager* EffectManager::PlayIndex(const std::string& path, const engine::Vec3& pos, int index, float z)
{
    // A failed Take simply skips the start and null is passed on, so a missing template costs the
    // visual and not the move that asked for it.
    ParticleManager* effect = Take<ParticleManager>(path);
    if (effect)
        effect->Play(pos, index, z);
    return effect;
}

ParticleManager* EffectManager::PlayTint(const std::string& path, const engine::Vec3& pos, const engine::Color& color, float z)
{
    ParticleManager* effect = Take<ParticleManager>(path);
    if (effect)
        effect->Play(pos, color, z);
    return effect;
}

// Taken but not started; it may be null, for example when the template lacks an ItemEffect.
ItemEffect* EffectManager::GetDefaultEffect() { return Take<ItemEffect>(PF_DefaultEffect); }

ParticleManager* EffectManager::PieceEffect(const engine::Vec3& pos, ColorType color)
{
    // Sheet indices start at 0 while colours are expected to start at 1: a colour of value 1 plays
    // index 0, value 4 plays index 3. A colour of value 0 would pass -1, so callers should give a
    // real colour.
    return PlayIndex(PF_DefaultPiece, pos, static_cast<int>(color) - 1, kFront);
}

ParticleManager* EffectManager::BombEffect(const engine::Vec3& pos, const engine::Color& color)
{
    return PlayTint(PF_BombEffect, pos, color, kFront);
}

ParticleManager* EffectManager::BombBigEffect(const engine::Vec3& pos) { return PlayIndex(PF_BombBigEffect, pos, 0, kFront); }

ParticleManager* EffectManager::BombBigEffect(const engine::Vec3& pos, const std::vector<engine::Color>& colors)
{
    // Calls Play directly because it takes a pointer to the whole colour list, which neither
    // helper passes on.
    ParticleManager* effect = Take<ParticleManager>(PF_BombBigEffect);
    if (effect)
        effect->Play(pos, &colors, kFront);
    return effect;
}

ParticleManager* EffectManager::SpiralEffect(const engine::Vec3& pos) { return PlayIndex(PF_SpiralEffect, pos, 0, kFront); }

ParticleManager* EffectManager::DonutEffect(const engine::Vec3& pos) { return PlayIndex(PF_DonutEffect, pos, 0, kFront); }

ParticleManager* EffectManager::TimeBombEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_TimeBombEffect, pos, index, kFront);
}

ParticleManager* EffectManager::CashItemEffect(const engine::Vec3& pos, const engine::Color& color)
{
    return PlayTint(PF_CashItemEffect, pos, color, kSame);
}

RainbowConvertEffect* EffectManager::GetRainbowConvertEffect() { return Take<RainbowConvertEffect>(PF_RainbowConvertEffect); }

GhostEffect* EffectManager::GetGhostEffect() { return Take<GhostEffect>(PF_GhostEffect); }

ParticleManager* EffectManager::SmokeEffect(const engine::Vec3& pos) { return PlayIndex(PF_SmokeEffect, pos, 0, kFront); }

ParticleManager* EffectManager::ButterflyEffect(engine::Object* parent, ColorType color)
{
    // Started at the origin first, since the final place depends on the parent. With no parent it
    // stays where Play put it, under the game field.
    ParticleManager* effect = PlayTint(PF_ButterflyEffect, {0, 0, 0}, PieceColor(color), kFront);
    if (effect && parent) {
        effect->GetObject().SetParent(parent, false);
        // Set after the change of parent, because a local position is measured from the current
        // parent. This puts the twinkles exactly on the object they follow and replaces the
        // position given by Play.
        effect->GetTransform().SetLocalPosition({0, 0, 0});
    }
    return effect;
}

ParticleManager* EffectManager::WaferEffect(const engine::Vec3& pos, int index) { return PlayIndex(PF_WaferEffect, pos, index, kFront); }

ParticleManager* EffectManager::BreadEffect(const engine::Vec3& pos, int index) { return PlayIndex(PF_BreadEffect, pos, index, kFront); }

ParticleManager* EffectManager::LollyCageEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_LollyCageEffect, pos, index, kFront);
}

ParticleManager* EffectManager::IceCageEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_IceCageEffect, pos, index, kFront);
}

ParticleManager* EffectManager::IceCreamEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_IceCreamEffect, pos, index, kFront);
}

ParticleManager* EffectManager::CakeEffect(const engine::Vec3& pos, int index) { return PlayIndex(PF_CakeEffect, pos, index, kFront); }

ParticleManager* EffectManager::JamEffect(const engine::Vec3& pos) { return PlayIndex(PF_JamEffect, pos, 0, kFront); }

ParticleManager* EffectManager::CrackerEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_CrackerEffect, pos, index, kFront);
}

ParticleManager* EffectManager::BottleEffect(const engine::Vec3& pos) { return PlayIndex(PF_BottleEffect, pos, 0, kFront); }

ParticleManager* EffectManager::BottleShine(const engine::Vec3& pos) { return PlayIndex(PF_BottleShine, pos, 0, kFront); }

ParticleManager* EffectManager::MagicColorEffect(const engine::Vec3& pos) { return PlayIndex(PF_MagicColorEffect, pos, 0, kFront); }

ParticleManager* EffectManager::S_TreeEffect(const engine::Vec3& pos, int index) { return PlayIndex(PF_S_TreeEffect, pos, index, kFront); }

ParticleManager* EffectManager::JewelTreeEffect(const engine::Vec3& pos) { return PlayIndex(PF_JewelTreeEffect, pos, 0, kFront); }

ParticleManager* EffectManager::SteleHideEffect(const engine::Vec3& pos, int index)
{
    return PlayIndex(PF_SteleHideEffect, pos, index, kFront);
}

TwinLineEffect* EffectManager::GetTwinLineEffect() { return Take<TwinLineEffect>(PF_TwinLineEffect); }

ParticleManager* EffectManager::ItemChangeEffect(const engine::Vec3& pos) { return PlayIndex(PF_ItemChangeEffect, pos, 0, kFront); }

ParticleManager* EffectManager::BonusItemChangeEffect(const engine::Vec3& pos)
{
    return PlayIndex(PF_BonusItemChangeEffect, pos, 0, kFront);
}

::SignEffect* EffectManager::SignEffect(engine::SpriteRenderer* spr, float time)
{
    // Checked before the Take, so no instance leaves the pool without a sprite to flash. The type
    // is written with a leading :: because this method has the same name and hides the class
    // inside EffectManager.
    if (!spr)
        return nullptr;
    ::SignEffect* effect = Take<::SignEffect>(PF_SignEffect);
    if (effect)
        effect->Play(spr, time);
    return effect;
}

ParticleManager* EffectManager::BigBrustEffect(const engine::Vec3& pos) { return PlayIndex(PF_BigBrustEffect, pos, 0, kFront); }

ParticleManager* EffectManager::RainbowBigBrustEffect(const engine::Vec3& pos)
{
    return PlayIndex(PF_RainbowBigBrustEffect, pos, 0, kFront);
}

// Uses kSame like CashItemEffect, so the glow stays at the depth of the position passed in; the
// other effects started here use kFront.
ParticleManager* EffectManager::ItemSpecialEffect(const engine::Vec3& pos) { return PlayIndex(PF_ItemSpecialEffect, pos, 0, kSame); }
