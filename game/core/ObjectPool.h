#pragma once

#include "game/core/PoolHandle.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class Template;
}

// Reusable scene objects by template. Free instances are inactive and sit under
// the pool's object; lists only grow, and the pool never destroys an instance.
class ObjectPool : public engine::Component {
public:
    // The pool's own object stays reachable beside the hand-out calls.
    using engine::Component::GetObject;

    // The pool of the scene, or none before one is created.
    static ObjectPool* Instance();

    // Registers a template with initialPoolSize free instances; false for a
    // missing template or one already registered.
    bool CreatePool(const engine::Template* prototype, int initialPoolSize);
    bool CreatePool(const std::string& templatePath, int initialPoolSize);

    // Asks that the template have count instances in all, made a few a frame from the next
    // frame on: a burst of hand-outs later (a first long chain) finds them made.
    void Reserve(const engine::Template* prototype, int count);
    void Reserve(const std::string& templatePath, int count);
    // True while reserved instances are still to be made.
    bool Reserving() const { return !m_Reserve.empty(); }

    // An active instance of the template under parent, reused when one is free;
    // none for a missing template.
    engine::Object* GetObject(const engine::Template* prototype, engine::Object* parent);
    engine::Object* GetObject(const std::string& templatePath, engine::Object* parent);
    // GetObject, then the instance's component of type T.
    template <class T>
    T* GetObject(const engine::Template* prototype, engine::Object* parent)
    {
        engine::Object* object = GetObject(prototype, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <class T>
    T* GetObject(const std::string& templatePath, engine::Object* parent)
    {
        engine::Object* object = GetObject(templatePath, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }

    // The current hand-out of an object (generation 0 for objects the pool never made).
    PoolHandle HandleOf(const engine::Object& object) const;

    // Takes any object back: its tweens and tasks end, it is deactivated,
    // placed under the pool and its local scale reset to 1.
    void Restore(engine::Object& object);
    // Restore, but only while the handle's hand-out is the current one.
    bool Restore(const PoolHandle& handle);
    // Deactivates every instance of a template and places it under the pool.
    void Restore_Obj(const engine::Template* prototype);
    // Deactivates every active instance of every template but the board cells';
    // they stay where they are until reused.
    void Restore_All();

    // The instances made for a template, destroyed ones left out.
    std::vector<engine::Object*> Instances(const engine::Template* prototype) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnRelease() override;

private:
    struct Entry {
        std::uint64_t id;
        engine::Object* object;
    };

    // An inactive holder, so instances are built without running their hooks.
    engine::Object& Staging();
    engine::Object* MakeInstance(const engine::Template& prototype);
    // A new free instance, inactive under the pool.
    engine::Object* MakeFree(const engine::Template& prototype);
    static bool Alive(const Entry& entry);
    static void EndMotion(engine::Object& object);
    // Ends the object's motion, deactivates it and places it under the pool.
    void Park(engine::Object& object);

    std::unordered_map<const engine::Template*, std::vector<Entry>> objectPools;
    std::unordered_map<std::uint64_t, std::uint32_t> m_Generations;
    struct Reservation {
        std::string path;  // read when its turn comes, when no template was given
        const engine::Template* prototype;
        int count;
    };
    std::vector<Reservation> m_Reserve;
    engine::Object* m_Staging = nullptr;
    std::uint64_t m_StagingId = 0;
};
