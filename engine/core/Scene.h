#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Object;

// A set of root objects loaded together. The engine owns the scenes.
class Scene {
public:
    explicit Scene(std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The name it was registered and loaded by.
    const std::string& Name() const { return m_name; }

    // Makes a new active object, a root of this scene or a child of parent.
    Object& CreateObject(std::string name, Object* parent = nullptr);
    // A root object by name, or none.
    Object* Find(const std::string& name) const;
    // A root object's descendant by path ("root/child"), or none.
    Object* FindPath(const std::string& path) const;

    // Root objects in order (none past the end).
    std::size_t RootCount() const { return m_roots.size(); }
    Object* Root(std::size_t index) const { return index < m_roots.size() ? m_roots[index].get() : nullptr; }

private:
    friend class Object;
    friend class Engine;

    std::unique_ptr<Object> TakeRoot(Object& object);
    void AddRoot(std::unique_ptr<Object> object);

    std::string m_name;
    std::vector<std::unique_ptr<Object>> m_roots;
};

} // namespace engine
