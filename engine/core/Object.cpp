/*
 * Keeps the object tree: a parent owns its children, the scene owns the roots, and SetParent moves
 * that ownership between them. Active state and tree stamps are cached per object, so SetParent,
 * SetActive and Attach refresh or drop the caches they affect down the branch. Destroy only marks
 * the object and queues it with the engine.
 */
#include "engine/core/Object.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <iterator>

namespace engine {

// RegisterObject gets this object while only m_name is set, so it must not read the scene, parent
// or other members.
Object::Object(Key, Scene* scene, std::string name)
    : m_name(std::move(name)), m_id(Engine::Get().RegisterObject(this)), m_scene(scene)
{
}

Object::~Object()
{
    // Children go first so that no child outlives the registry entry of its parent.
    m_children.clear();
    m_components.clear();
    if (Engine* e = Engine::Current()) e->UnregisterObject(this);
}

void Object::SetActive(bool active)
{
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

void Object::RefreshActive()
{
    bool want = m_activeSelf && !m_destroyedNow && (!m_parent || m_parent->m_activeInHierarchy);
    // Children depend only on this result and their own flags, so an unchanged result ends the
    // walk.
    if (want == m_activeInHierarchy) return;
    m_activeInHierarchy = want;
    // Index loops: hooks may add components or children.
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->UpdateLive();
    for (size_t i = 0; i < m_children.size(); ++i) m_children[i]->RefreshActive();
}

void Object::SetLayer(int layer, bool withChildren)
{
    m_layer = layer;
    if (!withChildren) return;
    for (auto& child : m_children) child->SetLayer(layer, true);
}

bool Object::IsAncestorOf(const Object& other) const
{
    for (const Object* o = &other; o; o = o->m_parent) {
        if (o == this) return true;
    }
    return false;
}

void Object::SetParent(Object* parent, bool keepWorldPosition)
{
    if (parent == m_parent) return;
    // IsAncestorOf counts the object itself, so this also stops an object from becoming its own
    // parent.
    if (parent && IsAncestorOf(*parent)) {
        Log::EngineError("object '" + m_name + "' cannot become a child of its own descendant '" + parent->m_name + "'");
        return;
    }
    // Read before the move, while the old parent still determines it.
    const Vec3 world = keepWorldPosition ? m_transform.Position() : Vec3{};
    std::unique_ptr<Object> self;
    if (m_parent) {
        // From the back: a pool's holder has hundreds of children, and the ones handed out
        // and taken back are mostly the ones placed there last.
        auto& siblings = m_parent->m_children;
        auto it = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& c) { return c.get() == this; });
        self = std::move(*it);
        // A reverse iterator's base() lies one element further on, so stepping with next first
        // makes it point at the found slot.
        siblings.erase(std::next(it).base());
    } else {
        // Must run before m_scene changes, as the old scene holds the root.
        self = m_scene->TakeRoot(*this);
    }
    if (parent) {
        m_parent = parent;
        SetSceneRecursive(parent->m_scene);
        parent->m_children.push_back(std::move(self));
    } else {
        m_parent = nullptr;
        m_scene->AddRoot(std::move(self));
    }
    m_transform.ParentChanged();
    ForgetTreeStamp();
    if (keepWorldPosition) m_transform.SetPosition(world);
    RefreshActive();
}

void Object::SetSceneRecursive(Scene* scene)
{
    m_scene = scene;
    for (auto& child : m_children) child->SetSceneRecursive(scene);
}

Object* Object::FindChild(const std::string& name) const
{
    for (auto& child : m_children) {
        if (child->m_name == name) return child.get();
    }
    return nullptr;
}

Object* Object::Find(const std::string& path) const
{
    const Object* at = this;
    size_t start = 0;
    while (at && start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "a//b" finds the same object as "a/b", and an empty path
        // finds none.
        if (!part.empty()) at = at->FindChild(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at == this ? nullptr : const_cast<Object*>(at);
}

std::uint64_t Object::TreeStamp() const
{
    if (!m_treeStampValid) {
        // A kept stamp implies kept stamps above it, so forgetting one branch forgets enough.
        if (m_parent) m_parent->TreeStamp();
        static std::uint64_t stamps = 0;
        m_treeStamp = ++stamps;
        m_treeStampValid = true;
    }
    return m_treeStamp;
}

void Object::ForgetTreeStamp()
{
    // No object below can hold a valid stamp when this one does not, so the walk may stop.
    if (!m_treeStampValid) return;
    m_treeStampValid = false;
    for (auto& child : m_children) child->ForgetTreeStamp();
}

Component& Object::Attach(std::unique_ptr<Component> component)
{
    ForgetTreeStamp();
    Component* raw = component.get();
    // The owner is set before registration and UpdateLive, so both see an attached component.
    raw->m_object = this;
    m_components.push_back(std::move(component));
    Engine::Get().RegisterComponent(raw);
    raw->UpdateLive();
    return *raw;
}

void Object::Destroy()
{
    if (m_destroyed) return;
    m_destroyed = true;
    Engine::Get().QueueDestroy(this);
}

bool Object::IsDestroyed() const
{
    // Destroy marks only the object it is called on, so a descendant learns of it by walking up.
    for (const Object* o = this; o; o = o->m_parent) {
        if (o->m_destroyed || o->m_destroyedNow) return true;
    }
    return false;
}

} // namespace engine
