#pragma once

#include "game/core/Extensions.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <cstdint>
#include <typeinfo>

// Base of scene components reached through one lazily found or made instance:
// the first active T in the scene, else a new object named after the type.
// The instance lasts as long as its object; after that the next call looks again.
template <class T>
class Singleton : public engine::Component {
public:
    // The one T of the running scene.
    static T& Instance()
    {
        if (Known())
            return *instance;
        engine::Engine& engine = engine::Engine::Get();
        T* found = FindIn(engine.CurrentScene());
        if (!found)
            found = FindIn(engine.PersistentScene());
        if (!found) {
            engine::Object& object = engine.CurrentScene().CreateObject(Extensions::TypeName(typeid(T)));
            found = &object.AddComponent<T>();
        }
        Keep(found);
        return *instance;
    }

private:
    static bool Known()
    {
        engine::Engine* engine = engine::Engine::Current();
        if (!instance || !engine)
            return false;
        engine::Object* object = engine->FindObject(instanceObjectId);
        return object == instanceObject && !object->IsDestroyed();
    }

    static T* FindIn(engine::Scene& scene)
    {
        for (std::size_t i = 0; i < scene.RootCount(); ++i)
            if (T* t = scene.Root(i)->template GetComponentInChildren<T>())
                return t;
        return nullptr;
    }

    static void Keep(T* found)
    {
        instance = found;
        instanceObject = &found->GetObject();
        instanceObjectId = instanceObject->Id();
    }

    static inline T* instance = nullptr;
    static inline engine::Object* instanceObject = nullptr;
    static inline std::uint64_t instanceObjectId = 0;
};
