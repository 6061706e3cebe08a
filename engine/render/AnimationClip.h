#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Object;

// Keyframes over time for objects below one root: position, scale, rotation, alpha, sprite and
// active state, plus events that call a named method. Read from JSON:
//   {"length": 1, "loop": false,
//    "curves": [{"path": "Icon", "property": "scale", "keys": [{"time": 0, "value": [1, 1, 1]}, ...]}],
//    "events": [{"time": 0.5, "method": "OnHit", "argument": ""}]}
class AnimationClip {
public:
    enum class Property { Position, Scale, Rotation, Alpha, Sprite, Active };

    struct Key {
        float time = 0;
        Vec3 vector;
        float number = 0;
        std::string text;
        bool flag = false;
    };
    struct Curve {
        std::string path;
        Property property = Property::Position;
        std::vector<Key> keys;
    };
    struct EventKey {
        float time = 0;
        std::string method;
        std::string argument;
    };

    // A clip from parsed JSON; none, with a log line naming where, when it is malformed.
    static std::optional<AnimationClip> FromJson(const nlohmann::json& json, const std::string& where);
    // The clip at a resource path (animations/PATH.json), loaded once and kept; none when missing.
    static const AnimationClip* Find(const std::string& path);
    // Forgets loaded clips.
    static void ClearCache();

    // Name, length in seconds, looping, and the keyed data.
    const std::string& Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loop() const { return m_loop; }
    const std::vector<Curve>& Curves() const { return m_curves; }
    const std::vector<EventKey>& Events() const { return m_events; }

    // Puts every keyed value of the objects below root as it is at this time of the clip.
    void Sample(Object& root, float time) const;
    // Calls the events whose time lies in (from, to] on the root's receivers, in time order;
    // stops early once keepGoing (when given) says the clip no longer plays.
    void FireEvents(Object& root, float from, float to, const std::function<bool()>& keepGoing = {}) const;
    // Calls the events passed while playing on from one time to another (times run on past the
    // length: a looping clip fires every pass in turn, a one-shot clip nothing after its end).
    // Starting from 0 includes the events at 0.
    void FireEventsAlong(Object& root, float from, float to, const std::function<bool()>& keepGoing) const;

private:
    std::string m_name;
    float m_length = 0;
    bool m_loop = false;
    std::vector<Curve> m_curves;
    std::vector<EventKey> m_events;
};

} // namespace engine
