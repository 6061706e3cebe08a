/*
 * Keeps a scene's root objects in an owning list and creates, finds and hands over objects. A
 * child goes into its parent's list instead of this one. TakeRoot and AddRoot pass ownership out
 * and in.
 */
#include "engine/core/Scene.h"

#include "engine/core/Object.h"

#include <algorithm>

namespace engine {

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() = default;

Object& Scene::CreateObject(std::string name, Object* parent)
{
    // The parent decides the scene, even when this was called on another one.
    Scene* scene = parent ? parent->m_scene : this;
    auto object = std::make_unique<Object>(Object::Key{}, scene, std::move(name));
    Object& ref = *object;
    if (parent) {
        ref.m_parent = parent;
        ref.m_layer = parent->m_layer;
        // A child made under an inactive parent starts out inactive in the hierarchy.
        ref.m_activeInHierarchy = parent->m_activeInHierarchy;
        parent->m_children.push_back(std::move(object));
    } else {
        m_roots.push_back(std::move(object));
    }
    return ref;
}

Object* Scene::Find(const std::string& name) const
{
    for (auto& root : m_roots) {
        if (root->Name() == name) return root.get();
    }
    return nullptr;
}

Object* Scene::FindPath(const std::string& path) const
{
    size_t slash = path.find('/');
    // Without a slash, npos makes substr take the whole path.
    Object* root = Find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    return root->Find(path.substr(slash + 1));
}

std::unique_ptr<Object> Scene::TakeRoot(Object& object)
{
    auto it = std::find_if(m_roots.begin(), m_roots.end(), [&](auto& r) { return r.get() == &object; });
    // An object that is not a root here leaves the list untouched.
    if (it == m_roots.end()) return nullptr;
    std::unique_ptr<Object> out = std::move(*it);
    m_roots.erase(it);
    return out;
}

void Scene::AddRoot(std::unique_ptr<Object> object)
{
    object->SetSceneRecursive(this);
    m_roots.push_back(std::move(object));
}

} // namespace engine
