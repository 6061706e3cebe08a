#pragma once

#include "engine/render/AnimationClip.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// States that each play a clip, bool parameters and the transitions between states. JSON:
//   {"parameters": {"isOpen": false}, "defaultState": "Idle",
//    "states": [{"name": "Idle", "clip": "ui/idle", "speed": 1}, {"name": "Open", "clip": {...}}],
//    "transitions": [{"from": "Idle", "to": "Open", "conditions": {"isOpen": true}},
//                    {"from": "Open", "to": "Idle", "exitTime": 1}, {"from": "*", ...}]}
// A clip is a resource path under animations/ or an inline clip.
class AnimatorController {
public:
    struct State {
        std::string name;
        const AnimationClip* clip = nullptr;
        float speed = 1.0f;
    };
    struct Transition {
        std::string from; // "*": from any state
        std::string to;
        std::vector<std::pair<std::string, bool>> conditions;
        // Normalised time the state must have reached; none when only conditions count.
        std::optional<float> exitTime;
    };

    // A controller from parsed JSON; none, with a log line, when it is malformed.
    static std::optional<AnimatorController> FromJson(const nlohmann::json& json, const std::string& where);
    // The controller at a resource path (animations/PATH.json), loaded once; none when missing.
    static const AnimatorController* Find(const std::string& path);
    // Forgets loaded controllers.
    static void ClearCache();

    // Where it was read from, and what it holds.
    const std::string& Name() const { return m_name; }
    const std::map<std::string, bool>& Parameters() const { return m_parameters; }
    const std::vector<State>& States() const { return m_states; }
    const std::vector<Transition>& Transitions() const { return m_transitions; }
    const std::string& DefaultState() const { return m_default; }
    // The state of that name, or none.
    const State* FindState(const std::string& name) const;

    AnimatorController() = default;
    AnimatorController(AnimatorController&&) = default;
    AnimatorController& operator=(AnimatorController&&) = default;

private:
    std::string m_name;
    std::map<std::string, bool> m_parameters;
    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::string m_default;
    // Inline clips live here; pointers into it stay valid as it only grows before use.
    std::vector<std::unique_ptr<AnimationClip>> m_ownClips;
};

} // namespace engine
