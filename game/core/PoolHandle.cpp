/*
 * Looks the object up by id on each call, so a destroyed object gives null, not a dangling
 * pointer.
 */
#include "game/core/PoolHandle.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

engine::Object* PoolHandle::Get() const
{
    engine::Engine* engine = engine::Engine::Current();
    if (!engine || objectId == 0)
        return nullptr;
    engine::Object* object = engine->FindObject(objectId);
    return object && !object->IsDestroyed() ? object : nullptr;
}
