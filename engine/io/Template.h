#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Component;
class Object;

// A prefab: a JSON tree of objects (name, active, layer, transform, components, children)
// read from templates/PATH.json under the resource root. Components are made by the factory
// registered for their "type" and take the other keys through Component::Load:
//   {"name": "w", "active": true, "transform": {"position": [0, 1, 0]},
//    "components": [{"type": "BoxCollider", "size": [2, 1]}], "children": [...]}
// A child may name another template ("template": "ui/UI_Main"): it is built from that one, and
// its own components and children are the stand-in used when the named template is missing.
class Template {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    // Registers how to make a component type named in templates.
    static void Register(const std::string& type, Factory factory);
    template <class T>
    static void Register(const std::string& type)
    {
        Register(type, [] { return std::make_unique<T>(); });
    }
    // True when a factory is registered for the type.
    static bool IsRegistered(const std::string& type);

    // The template at a resource path ("ui/one_button_window"), loaded once and kept;
    // none (and a log line) when it is missing or broken.
    static const Template* Find(const std::string& path);
    // Find and Instantiate in one.
    static Object* Spawn(const std::string& path, Object* parent = nullptr);
    // A template from JSON text; none (and a log line) when the text is broken.
    static std::optional<Template> Parse(const std::string& text, const std::string& path);
    // Forgets loaded templates (they are read again on the next Find); earlier pointers dangle.
    static void ClearCache();

    // Builds a new object tree under parent (or as a root of the current scene). Hooks of
    // its components run only after every field of the tree is loaded.
    Object* Instantiate(Object* parent = nullptr) const;
    // The resource path it was loaded from.
    const std::string& Path() const { return m_path; }

    // A template from a parsed tree.
    Template(nlohmann::json root, std::string path) : m_root(std::move(root)), m_path(std::move(path)) {}

private:
    nlohmann::json m_root;
    std::string m_path;
};

} // namespace engine
