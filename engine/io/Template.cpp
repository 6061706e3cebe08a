/*
 * Builds trees of scene objects from JSON templates in two passes. Find reads, parses and caches a
 * template; Instantiate has Build create the objects and components, queues each component's JSON
 * as a PendingLoad, and calls Load on the queue only when the whole tree stands. A child that
 * names another template goes through BuildNested, which runs the same cycle for that template
 * inside the outer one. The factory table, cache and nesting counter are unlocked statics, so
 * calls must not overlap across threads, and component types must be registered before a template
 * using them is instantiated.
 */
#include "engine/io/Template.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/JsonText.h"
#include "engine/io/Resources.h"
#include "engine/io/TemplateFields.h"

#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

// A static inside a function is built on first use, so Register also works from the static
// initialisers of other source files.
std::unordered_map<std::string, Template::Factory>& Factories()
{
    static std::unordered_map<std::string, Template::Factory> factories;
    return factories;
}

// Find hands out pointers to the entries. Nodes of a std::map stay put on insertion, so an outer
// template remains valid while a nested one is added during its build.
std::map<std::string, Template>& Cache()
{
    static std::map<std::string, Template> cache;
    return cache;
}

// "ui/Main" and "ui/Main.json" both give "templates/ui/Main.json", but the cache is keyed by the
// path as passed, so the two spellings are cached separately.
std::string FileOf(const std::string& path)
{
    std::string file = "templates/" + path;
    if (file.size() < 5 || file.compare(file.size() - 5, 5, ".json") != 0) file += ".json";
    return file;
}

// A component whose Load is still to come. Both pointers are borrowed: the component was handed to
// its object, and fields points into the template's own JSON, which must outlive the queue.
struct PendingLoad {
    Component* component;
    const nlohmann::json* fields;
    std::string where;
};

// Position, rotation and scale are handled independently: a part that is absent or malformed
// leaves the transform's current value, and the others still apply.
void ReadTransform(const nlohmann::json& node, Transform& t, const std::string& where)
{
    auto it = node.find("transform");
    if (it == node.end()) return;
    if (!it->is_object()) {
        Log::EngineError("template " + where + ": 'transform' is not an object");
        return;
    }
    float v[3] = {0, 0, 0};
    if (auto p = it->find("position"); p != it->end()) {
        if (TemplateFields::ReadFloats(*p, v, 2, 3)) t.SetLocalPosition({v[0], v[1], v[2]});
        else Log::EngineError("template " + where + ": bad transform position");
    }
    if (auto r = it->find("rotation"); r != it->end()) {
        // Clears what the position read left in the shared buffer.
        v[0] = v[1] = v[2] = 0;
        // A single number is a turn about z: 90 gives the angles (0, 0, 90).
        if (r->is_number()) t.SetLocalEuler({0, 0, r->get<float>()});
        else if (TemplateFields::ReadFloats(*r, v, 3, 3)) t.SetLocalEuler({v[0], v[1], v[2]});
        else Log::EngineError("template " + where + ": bad transform rotation");
    }
    if (auto s = it->find("scale"); s != it->end()) {
        // Starts from 1 rather than 0, so a scale of two numbers such as [2, 3] keeps z at 1
        // instead of flattening the object.
        v[0] = v[1] = v[2] = 1;
        if (s->is_number()) t.SetLocalScale({s->get<float>(), s->get<float>(), s->get<float>()});
        else if (TemplateFields::ReadFloats(*s, v, 2, 3)) t.SetLocalScale({v[0], v[1], v[2]});
        else Log::EngineError("template " + where + ": bad transform scale");
    }
}

// Templates named inside templates, being built now (a template that names itself stops here).
int& NestingDepth()
{
    static int depth = 0;
    return depth;
}

// A child naming another template ("template": "ui/UI_Main") is that template's tree, with the
// child's own name, active flag, layer and transform; its own components and children stand in
// only when the named template is missing.
Object* BuildNested(const nlohmann::json& node, Object& parent, const std::string& where)
{
    // Each null result below makes Build create the node as an ordinary object.
    auto t = node.find("template");
    if (t == node.end() || !t->is_string()) return nullptr;
    // Depths 0 to 15 pass, so a template that names itself is expanded 16 times and the next such
    // node becomes an ordinary object.
    if (NestingDepth() >= 16) {
        Log::EngineError("template " + where + ": templates nested too deep");
        return nullptr;
    }
    const std::string path = t->get<std::string>();
    // Checked before Find so that a node with content of its own gets an info line; without such
    // content, Find logs the missing template as an error.
    if (!Resources::Exists(FileOf(path)) && (node.contains("components") || node.contains("children"))) {
        Log::EngineInfo("template '" + path + "' not found; " + where + " stands in for it");
        return nullptr;
    }
    const Template* nested = Template::Find(path);
    if (!nested) return nullptr;
    ++NestingDepth();
    // The nested Instantiate has its own queue and root, so its components are loaded here, before
    // any component of the outer template.
    Object* o = nested->Instantiate(&parent);
    --NestingDepth();
    if (!o) return nullptr;
    // Applied after the nested tree is built, so the child's keys win; a key it lacks leaves the
    // nested template's value.
    if (auto n = node.find("name"); n != node.end() && n->is_string()) o->SetName(n->get<std::string>());
    if (auto a = node.find("active"); a != node.end() && a->is_boolean()) o->SetActive(a->get<bool>());
    if (auto l = node.find("layer"); l != node.end() && l->is_number_integer()) o->SetLayer(l->get<int>(), true);
    ReadTransform(node, o->GetTransform(), where);
    return o;
}

// Creates the object for one node, then its components, then its children by recursion. Parse
// allows 64 levels of JSON and each child takes two, a list and an object, so one template goes at
// most 32 objects deep.
Object& Build(const nlohmann::json& node, Scene& scene, Object* parent, const std::string& path,
    std::vector<PendingLoad>& pending)
{
    std::string name = "object";
    if (auto n = node.find("name"); n != node.end() && n->is_string()) name = n->get<std::string>();
    // The root node has no parent here, so a "template" key on it has no effect.
    if (parent)
        if (Object* nested = BuildNested(node, *parent, path + " '" + name + "'")) return *nested;
    Object& o = scene.CreateObject(name, parent);
    std::string where = path + " '" + name + "'";
    if (parent) {
        if (auto a = node.find("active"); a != node.end() && a->is_boolean()) o.SetActive(a->get<bool>());
    } else {
        // The root stays inactive while building, so no hook sees a half-built tree.
        o.SetActive(false);
    }
    if (auto l = node.find("layer"); l != node.end() && l->is_number_integer()) o.SetLayer(l->get<int>());
    ReadTransform(node, o.GetTransform(), where);

    if (auto cs = node.find("components"); cs != node.end()) {
        if (!cs->is_array()) {
            Log::EngineError("template " + where + ": 'components' is not a list");
        } else {
            for (const auto& c : *cs) {
                // The order of the tests matters: reading a missing key of a const nlohmann object
                // with [] is undefined, so contains comes first.
                std::string type = c.is_object() && c.contains("type") && c["type"].is_string()
                    ? c["type"].get<std::string>() : std::string{};
                auto f = Factories().find(type);
                if (f == Factories().end() || !f->second) {
                    Log::EngineError("template " + where + ": unknown component type '" + type + "'");
                    continue;
                }
                std::unique_ptr<Component> made = f->second();
                if (!made) continue;
                Component& added = o.AddComponent(std::move(made));
                // Load must wait, as later siblings and children do not exist yet. c is a
                // reference into the template's JSON, so its address stays valid after the loop.
                pending.push_back({&added, &c, where + " " + type});
            }
        }
    }
    // The node's own components are already queued, so Load later runs for a parent before its
    // children, in file order.
    if (auto ch = node.find("children"); ch != node.end()) {
        if (!ch->is_array()) {
            Log::EngineError("template " + where + ": 'children' is not a list");
        } else {
            for (const auto& child : *ch) {
                if (child.is_object()) Build(child, scene, &o, path, pending);
                else Log::EngineError("template " + where + ": a child is not an object");
            }
        }
    }
    return o;
}

} // namespace

// Registering a type again replaces its factory.
void Template::Register(const std::string& type, Factory factory) { Factories()[type] = std::move(factory); }

bool Template::IsRegistered(const std::string& type) { return Factories().count(type) != 0; }

// Works on text already read: path is not opened here, and the cache is not touched.
std::optional<Template> Template::Parse(const std::string& text, const std::string& path)
{
    std::string fault;
    std::optional<nlohmann::json> parsed = JsonText::Parse(text, fault);
    if (!parsed) {
        Log::EngineError("template '" + path + "' refused: " + fault);
        return std::nullopt;
    }
    nlohmann::json root = std::move(*parsed);
    if (!root.is_object()) {
        Log::EngineError("template '" + path + "' is not a JSON object");
        return std::nullopt;
    }
    return Template(std::move(root), path);
}

// The returned pointer is owned by the cache and holds until ClearCache. Failures are not cached,
// so a missing or broken template is read and logged again on each call, and a corrected file is
// picked up.
const Template* Template::Find(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end()) return &it->second;
    std::optional<std::string> text = Resources::ReadText(FileOf(path), JsonText::MaxBytes);
    if (!text) {
        Log::EngineError("template '" + path + "' not found");
        return nullptr;
    }
    std::optional<Template> parsed = Parse(*text, path);
    if (!parsed) return nullptr;
    return &cache.emplace(path, std::move(*parsed)).first->second;
}

Object* Template::Spawn(const std::string& path, Object* parent)
{
    const Template* t = Find(path);
    return t ? t->Instantiate(parent) : nullptr;
}

// Leaves pointers from Find dangling, so it must not run during an Instantiate, whose queue points
// into the cached JSON.
void Template::ClearCache() { Cache().clear(); }

Object* Template::Instantiate(Object* parent) const
{
    Engine& engine = Engine::Get();
    // A parent that is in no scene yet falls back to the engine's current scene.
    Scene& scene = parent && parent->GetScene() ? *parent->GetScene() : engine.CurrentScene();
    std::vector<PendingLoad> pending;
    // Built without the parent even when one is given, so the root takes the inactive path in
    // Build; it is attached only after the loads.
    Object& root = Build(m_root, scene, nullptr, m_path, pending);
    // By now every object of the tree exists, so fields can be given the complete root.
    for (const PendingLoad& p : pending) {
        TemplateFields fields(*p.fields, root, p.where);
        p.component->Load(fields);
    }
    if (parent) root.SetParent(parent, false);
    // Activation comes last, when the tree is loaded and attached; a missing or non-boolean
    // "active" means active.
    bool active = true;
    if (auto a = m_root.find("active"); a != m_root.end() && a->is_boolean()) active = a->get<bool>();
    root.SetActive(active);
    return &root;
}

} // namespace engine
