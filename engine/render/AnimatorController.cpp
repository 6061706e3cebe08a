#include "engine/render/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::optional<AnimatorController>>& Cache()
{
    static std::map<std::string, std::optional<AnimatorController>> cache;
    return cache;
}

} // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& where)
{
    if (!json.is_object()) {
        Log::EngineError("animator " + where + ": not a JSON object");
        return std::nullopt;
    }
    AnimatorController c;
    c.name_ = where;
    if (auto params = json.find("parameters"); params != json.end() && params->is_object())
        for (const auto& [name, value] : params->items())
            c.parameters_[name] = value.is_boolean() && value.get<bool>();

    const auto states = json.find("states");
    if (states == json.end() || !states->is_array() || states->empty()) {
        Log::EngineError("animator " + where + ": no states");
        return std::nullopt;
    }
    for (const auto& s : *states) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            Log::EngineError("animator " + where + ": a state has no name");
            return std::nullopt;
        }
        State state;
        state.name = s["name"].get<std::string>();
        state.speed = s.value("speed", 1.0f);
        if (auto clip = s.find("clip"); clip != s.end()) {
            if (clip->is_string()) {
                state.clip = AnimationClip::Find(clip->get<std::string>());
            } else if (auto inline_ = AnimationClip::FromJson(*clip, where + "/" + state.name)) {
                c.ownClips_.push_back(std::make_unique<AnimationClip>(std::move(*inline_)));
                state.clip = c.ownClips_.back().get();
            }
        }
        c.states_.push_back(state);
    }
    c.default_ = json.value("defaultState", c.states_.front().name);
    if (!c.FindState(c.default_)) {
        Log::EngineError("animator " + where + ": default state '" + c.default_ + "' is not a state");
        c.default_ = c.states_.front().name;
    }

    if (auto transitions = json.find("transitions"); transitions != json.end() && transitions->is_array()) {
        for (const auto& t : *transitions) {
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                Log::EngineError("animator " + where + ": a transition has no target");
                return std::nullopt;
            }
            Transition tr;
            tr.from = t.value("from", "*");
            tr.to = t["to"].get<std::string>();
            if (!c.FindState(tr.to) || (tr.from != "*" && !c.FindState(tr.from))) {
                Log::EngineError("animator " + where + ": a transition names an unknown state");
                return std::nullopt;
            }
            if (auto conditions = t.find("conditions"); conditions != t.end() && conditions->is_object())
                for (const auto& [name, value] : conditions->items()) {
                    if (!c.parameters_.count(name))
                        Log::EngineError("animator " + where + ": condition on unknown parameter " + name);
                    tr.conditions.push_back({name, value.is_boolean() && value.get<bool>()});
                }
            if (t.contains("exitTime") && t["exitTime"].is_number())
                tr.exitTime = t["exitTime"].get<float>();
            c.transitions_.push_back(std::move(tr));
        }
    }
    return c;
}

const AnimatorController* AnimatorController::Find(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second ? &*it->second : nullptr;
    std::optional<AnimatorController> controller;
    std::string file = "animations/" + path + ".json";
    if (auto text = Resources::Exists(file) ? Resources::ReadText(file) : std::nullopt) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded())
            Log::EngineError("animator " + path + ": not valid JSON");
        else
            controller = FromJson(json, path);
    } else {
        Log::EngineError("animator missing: " + path);
    }
    auto& slot = cache[path];
    slot = std::move(controller);
    return slot ? &*slot : nullptr;
}

void AnimatorController::ClearCache() { Cache().clear(); }

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const
{
    for (const auto& s : states_)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace engine
