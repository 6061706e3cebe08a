/*
 * Hands out scene objects built from templates and takes them back by deactivating them for reuse.
 * A request scans its template's list for a live inactive entry and builds a new one only when
 * there is none; being inactive is all that marks an entry as free. Hand-outs are counted per
 * object id, so a handle can tell whether its own is still the current one. Reservations wait in a
 * queue that the frame hook works off in small shares. Entries pair a raw pointer with an id,
 * because the scene may destroy an object the pool still lists.
 */
#include "game/core/ObjectPool.h"

#include "game/core/Debug.h"
#include "game/core/IBoardCell.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

namespace {

ObjectPool* g_Instance = nullptr;
// Reserved instances made in one frame: a beam effect costs tens of microseconds.
constexpr int kReservedPerFrame = 2;

} // namespace

ObjectPool* ObjectPool::Instance()
{
    return g_Instance;
}

void ObjectPool::OnCreate()
{
    g_Instance = this;
}

void ObjectPool::OnRelease()
{
    // A pool created later may already have taken the pointer over, so only its current owner
    // clears it.
    if (g_Instance == this)
        g_Instance = nullptr;
}

engine::Object& ObjectPool::Staging()
{
    engine::Engine& engine = engine::Engine::Get();
    // The lookup by id comes before the dereference: a holder destroyed with its memory gone fails
    // the pointer comparison and is replaced.
    if (!m_Staging || engine.FindObject(m_StagingId) != m_Staging || m_Staging->IsDestroyed()) {
        m_Staging = &GetObject().GetScene()->CreateObject("PoolStaging", &GetObject());
        m_Staging->SetActive(false);
        m_StagingId = m_Staging->Id();
    }
    return *m_Staging;
}

bool ObjectPool::Alive(const Entry& entry)
{
    engine::Object* object = engine::Engine::Get().FindObject(entry.id);
    // A stale pointer is only compared, never followed, since the left side must match first. A
    // null lookup fails too, as entries never hold null.
    return object == entry.object && !object->IsDestroyed();
}

// Lists the new instance but leaves it under the staging holder; callers must deactivate it and
// give it a parent.
engine::Object* ObjectPool::MakeInstance(const engine::Template& prototype)
{
    engine::Object* object = prototype.Instantiate(&Staging());
    if (!object)
        return nullptr;
    // Position and rotation are cleared, while the scale set by the template is kept.
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalEuler({0, 0, 0});
    objectPools[&prototype].push_back(Entry{object->Id(), object});
    m_Generations[object->Id()] = 0;
    return object;
}

engine::Object* ObjectPool::MakeFree(const engine::Template& prototype)
{
    engine::Object* object = MakeInstance(prototype);
    if (!object)
        return nullptr;
    // Deactivated while still under the inactive holder; moved first, it would become active in
    // the hierarchy under an active pool.
    object->SetActive(false);
    object->SetParent(&GetObject(), false);
    return object;
}

bool ObjectPool::CreatePool(const engine::Template* prototype, int initialPoolSize)
{
    if (!prototype || objectPools.count(prototype))
        return false;
    // Indexing registers the template, so it counts as known even with no instances made or when
    // the first one fails.
    objectPools[prototype].reserve(10);
    for (int i = 0; i < initialPoolSize; ++i)
        if (!MakeFree(*prototype))
            break;
    return true;
}

bool ObjectPool::CreatePool(const std::string& templatePath, int initialPoolSize)
{
    return CreatePool(engine::Template::Find(templatePath), initialPoolSize);
}

void ObjectPool::Reserve(const engine::Template* prototype, int count)
{
    if (!prototype) {
        Util::Debug::LogError("ObjectPool: no template to reserve instances of");
        return;
    }
    // Requests for one template do not add up: 3 followed by 5 ends with 5 instances, not 8.
    m_Reserve.push_back({{}, prototype, count});
}

void ObjectPool::Reserve(const std::string& templatePath, int count)
{
    m_Reserve.push_back({templatePath, nullptr, count});
}

void ObjectPool::OnFrame()
{
    // Only instances made use up the share; finished or failed reservations are dropped within the
    // same frame.
    for (int made = 0; made < kReservedPerFrame && !m_Reserve.empty();) {
        Reservation& next = m_Reserve.front();
        if (!next.prototype) {
            // Reading the template is this frame's share.
            next.prototype = engine::Template::Find(next.path);
            if (!next.prototype) {
                Util::Debug::LogError("ObjectPool: no template " + next.path + " to reserve instances of");
                // The erase invalidates next, so the message that reads its path has to come
                // before it.
                m_Reserve.erase(m_Reserve.begin());
            }
            return;
        }
        auto it = objectPools.find(next.prototype);
        const std::size_t have = it == objectPools.end() ? 0 : it->second.size();
        // Instances in use count as well: with 4 listed and 6 asked for, 2 are made. A failed
        // build drops the reservation rather than retrying each frame.
        if (have >= static_cast<std::size_t>(next.count) || !MakeFree(*next.prototype)) {
            m_Reserve.erase(m_Reserve.begin());
            continue;
        }
        ++made;
    }
}

engine::Object* ObjectPool::GetObject(const engine::Template* prototype, engine::Object* parent)
{
    if (!prototype) {
        Util::Debug::LogError("ObjectPool: no template to make an object from");
        return nullptr;
    }
    // The one free instance made here is what the scan below then finds.
    if (!objectPools.count(prototype))
        CreatePool(prototype, 1);

    std::vector<Entry>& list = objectPools[prototype];
    engine::Object* found = nullptr;
    for (auto it = list.begin(); it != list.end();) {
        // Dead entries are dropped only as far as the scan gets, which ends at the first free one.
        if (!Alive(*it)) {
            m_Generations.erase(it->id);
            it = list.erase(it);
            continue;
        }
        // The object's own flag decides, so an instance under a hidden parent still counts as in
        // use.
        if (!it->object->ActiveSelf()) {
            found = it->object;
            break;
        }
        ++it;
    }
    if (!found) {
        found = MakeInstance(*prototype);
        if (!found)
            return nullptr;
        found->SetActive(false);
    }
    // The new hand-out begins before any hook sees the object.
    ++m_Generations[found->Id()];
    // Parent first, then activation, so the object already has its final place when it becomes
    // active.
    found->SetParent(parent ? parent : &GetObject(), false);
    found->SetActive(true);
    return found;
}

engine::Object* ObjectPool::GetObject(const std::string& templatePath, engine::Object* parent)
{
    return GetObject(engine::Template::Find(templatePath), parent);
}

PoolHandle ObjectPool::HandleOf(const engine::Object& object) const
{
    auto it = m_Generations.find(object.Id());
    return PoolHandle{object.Id(), it == m_Generations.end() ? 0u : it->second};
}

void ObjectPool::EndMotion(engine::Object& object)
{
    engine::Tweens::Kill(object);
    for (const auto& component : object.Components())
        component->StopAllTasks();
    // Children are covered too, at any depth, since they can run tweens and tasks of their own.
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        EndMotion(*object.Child(i));
}

// Leaves the local scale alone; only Restore resets it.
void ObjectPool::Park(engine::Object& object)
{
    EndMotion(object);
    object.SetActive(false);
    object.SetParent(&GetObject(), false);
}

void ObjectPool::Restore(engine::Object& object)
{
    if (object.IsDestroyed())
        return;
    Park(object);
    object.GetTransform().SetLocalScale({1, 1, 1});
}

bool ObjectPool::Restore(const PoolHandle& handle)
{
    engine::Object* object = handle.Get();
    // Example: a handle from generation 3 is refused once the object has been handed out again as
    // generation 4, so a late return cannot take it from its new user.
    if (!object || HandleOf(*object).generation != handle.generation)
        return false;
    Restore(*object);
    return true;
}

void ObjectPool::Restore_Obj(const engine::Template* prototype)
{
    auto it = objectPools.find(prototype);
    if (it == objectPools.end())
        return;
    for (const Entry& entry : it->second)
        if (Alive(entry))
            Park(*entry.object);
}

void ObjectPool::Restore_All()
{
    for (auto& [prototype, list] : objectPools) {
        // One live instance with a board cell component exempts the template's whole list.
        const bool cells = std::any_of(list.begin(), list.end(), [](const Entry& entry) {
            return Alive(entry) && entry.object->GetComponent<IBoardCell>() != nullptr;
        });
        if (cells)
            continue;
        for (const Entry& entry : list) {
            if (!Alive(entry) || !entry.object->ActiveSelf())
                continue;
            EndMotion(*entry.object);
            entry.object->SetActive(false);
        }
    }
}

std::vector<engine::Object*> ObjectPool::Instances(const engine::Template* prototype) const
{
    std::vector<engine::Object*> out;
    auto it = objectPools.find(prototype);
    if (it == objectPools.end())
        return out;
    for (const Entry& entry : it->second)
        if (Alive(entry))
            out.push_back(entry.object);
    return out;
}
