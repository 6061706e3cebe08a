/*
 * Builds animator controllers from JSON and keeps those read by path. Find reads a path on its
 * first request, passes the JSON to FromJson and remembers the outcome, failure included. FromJson
 * takes parameters, then states, then the default state and the transitions, because the later
 * parts are checked against names gathered by the earlier ones.
 */
#include "engine/render/AnimatorController.h"

#include "engine/core/Log.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Resources.h"

namespace engine {

namespace {

std::map<std::string, std::optional<AnimatorController>>& Cache()
{
    // An empty optional records a failed load. Map entries do not move when others are added, so
    // the pointers Find returns hold until ClearCache.
    static std::map<std::string, std::optional<AnimatorController>> cache;
    return cache;
}

} // namespace

std::optional<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, const std::string& where)
{
    const std::string context = "animator " + where;
    if (!json.is_object()) {
        Log::EngineError(context + ": not a JSON object");
        return std::nullopt;
    }
    AnimatorController c;
    c.m_name = where;
    // A parameter given as anything but a boolean starts as false.
    if (auto params = json.find("parameters"); params != json.end() && params->is_object())
        for (const auto& [name, value] : params->items())
            c.m_parameters[name] = value.is_boolean() && value.get<bool>();

    const auto states = json.find("states");
    if (states == json.end() || !states->is_array() || states->empty()) {
        Log::EngineError(context + ": no states");
        return std::nullopt;
    }
    for (const auto& s : *states) {
        if (!s.is_object() || !s.contains("name") || !s["name"].is_string()) {
            Log::EngineError(context + ": a state has no name");
            return std::nullopt;
        }
        State state;
        state.name = s["name"].get<std::string>();
        state.speed = JsonValue::Number(s, "speed", 1.0f, context);
        if (auto clip = s.find("clip"); clip != s.end()) {
            if (clip->is_string()) {
                state.clip = AnimationClip::Find(clip->get<std::string>());
            } else if (auto inlineClip = AnimationClip::FromJson(*clip, where + "/" + state.name)) {
                // Each clip has its own heap block, so the state's pointer survives both growth of
                // the vector and the move of the whole controller into the cache. An inline clip
                // that cannot be read leaves the state without one.
                c.m_ownClips.push_back(std::make_unique<AnimationClip>(std::move(*inlineClip)));
                state.clip = c.m_ownClips.back().get();
            }
        }
        c.m_states.push_back(state);
    }
    c.m_default = JsonValue::Text(json, "defaultState", c.m_states.front().name, context);
    // A wrong default is replaced by the first state, while an unknown state in a transition below
    // rejects the whole controller.
    if (!c.FindState(c.m_default)) {
        Log::EngineError(context + ": default state '" + c.m_default + "' is not a state");
        c.m_default = c.m_states.front().name;
    }

    if (auto transitions = json.find("transitions"); transitions != json.end() && transitions->is_array()) {
        for (const auto& t : *transitions) {
            if (!t.is_object() || !t.contains("to") || !t["to"].is_string()) {
                Log::EngineError(context + ": a transition has no target");
                return std::nullopt;
            }
            Transition tr;
            tr.from = JsonValue::Text(t, "from", "*", context);
            tr.to = t["to"].get<std::string>();
            if (!c.FindState(tr.to) || (tr.from != "*" && !c.FindState(tr.from))) {
                Log::EngineError(context + ": a transition names an unknown state");
                return std::nullopt;
            }
            if (auto conditions = t.find("conditions"); conditions != t.end() && conditions->is_object())
                for (const auto& [name, value] : conditions->items()) {
                    // The condition is kept all the same: Animator::GetBool gives false for an
                    // unknown name, so one expecting false holds and one expecting true blocks the
                    // transition.
                    if (!c.m_parameters.count(name))
                        Log::EngineError(context + ": condition on unknown parameter " + name);
                    tr.conditions.push_back({name, value.is_boolean() && value.get<bool>()});
                }
            if (t.contains("exitTime") && t["exitTime"].is_number())
                tr.exitTime = t["exitTime"].get<float>();
            c.m_transitions.push_back(std::move(tr));
        }
    }
    return c;
}

const AnimatorController* AnimatorController::Find(const std::string& path)
{
    // A missing or broken controller is remembered too, so it is reported once.
    auto [it, fresh] = Cache().try_emplace(path);
    if (fresh)
        if (auto json = Resources::ReadJson("animations/" + path + ".json"))
            it->second = FromJson(*json, path);
    return it->second ? &*it->second : nullptr;
}

// Destroys the controllers Find has handed out, so no animator may still be playing one.
void AnimatorController::ClearCache() { Cache().clear(); }

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const
{
    // When names repeat, the state listed first wins.
    for (const auto& s : m_states)
        if (s.name == name)
            return &s;
    return nullptr;
}

} // namespace engine
