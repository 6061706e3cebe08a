#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;

// A thing in a scene: a name, an active flag, a transform, children and components.
// Objects are made by Scene::CreateObject or by templates and removed by Destroy.
class Object {
    struct Key {
        explicit Key() = default;
    };
    friend class Scene;
    friend class Engine;

public:
    Object(Key, Scene* scene, std::string name);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Name, as found by FindChild and Find.
    const std::string& Name() const { return m_name; }
    // Renames it.
    void SetName(std::string name) { m_name = std::move(name); }
    // Unique for the run; never reused.
    std::uint64_t Id() const { return m_id; }

    // Own active flag.
    bool ActiveSelf() const { return m_activeSelf; }
    // Active when it and all its ancestors are active.
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Changes the own flag; hooks run only where the state really changes.
    void SetActive(bool active);

    // Drawing and touch layer (cameras pick layers by mask).
    int Layer() const { return m_layer; }
    void SetLayer(int layer, bool withChildren = false);

    // Position, rotation and scale.
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }
    // The scene this object belongs to.
    Scene* GetScene() const { return m_scene; }

    // The parent, or none for a root.
    Object* Parent() const { return m_parent; }
    // Direct children in order.
    std::size_t ChildCount() const { return m_children.size(); }
    Object* Child(std::size_t index) const { return index < m_children.size() ? m_children[index].get() : nullptr; }
    // Moves under another parent (none: a root of its scene); may keep the world position.
    void SetParent(Object* parent, bool keepWorldPosition);
    // A direct child by name, or none.
    Object* FindChild(const std::string& name) const;
    // A descendant by a path of names ("a/b/c"), or none.
    Object* Find(const std::string& path) const;
    // True when other is this object or lies below it.
    bool IsAncestorOf(const Object& other) const;

    // Adds a component built from the arguments and returns it.
    template <class T, class... Args>
    T& AddComponent(Args&&... args)
    {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    // Adds an already built component (templates use this).
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    // The first component of type T, or none.
    template <class T>
    T* GetComponent() const
    {
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // Every component of type T.
    template <class T>
    std::vector<T*> GetComponents() const
    {
        std::vector<T*> out;
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        return out;
    }
    // The first T on this object or below it (depth first); inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const
    {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& child : m_children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    // Every T on this object and below it.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const
    {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The first T on this object or above it.
    template <class T>
    T* GetComponentInParent() const
    {
        for (const Object* o = this; o; o = o->m_parent) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every component in the order added.
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // A number that changes whenever this object or one above it gains a component or changes
    // parent, so a component found on it or up the tree from it may be kept until it changes.
    std::uint64_t TreeStamp() const;

    // Removes the object and its children at the end of the frame.
    void Destroy();
    // True once Destroy was called on it or an ancestor.
    bool IsDestroyed() const;

private:
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const
    {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (auto& child : m_children) child->CollectInChildren<T>(out, includeInactive);
    }

    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    void ForgetTreeStamp();
    void SetSceneRecursive(Scene* scene);

    std::string m_name;
    std::uint64_t m_id;
    Scene* m_scene;
    Object* m_parent = nullptr;
    Transform m_transform{*this};
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    // Kept until this object or one above it changes: most objects stay where they are.
    mutable std::uint64_t m_treeStamp = 0;
    mutable bool m_treeStampValid = false;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    bool m_destroyedNow = false;
};

} // namespace engine
