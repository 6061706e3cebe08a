/*
 * Loads keyframe clips from JSON, caches them by path, and applies them to an object tree.
 * FromJson checks and sorts everything up front, so Sample and the event methods can rely on each
 * curve having at least one key and on times being in order. Sample depends only on the time it is
 * given, while events depend on an interval, so a player passes both the old and the new time to
 * FireEventsAlong. That method cuts the interval into passes of the clip and hands each one to
 * FireEvents. The cache and the set of already reported events are shared by all clips.
 */
#include "engine/render/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/JsonValue.h"
#include "engine/io/Resources.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/IColorTarget.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace engine {

namespace {

// An empty optional records a path that failed to load. Map nodes do not move when others are
// inserted, so pointers handed out by Find survive later loads.
std::map<std::string, std::optional<AnimationClip>>& Cache()
{
    static std::map<std::string, std::optional<AnimationClip>> cache;
    return cache;
}

std::optional<AnimationClip::Property> PropertyNamed(const std::string& name)
{
    using P = AnimationClip::Property;
    static const std::map<std::string, P> names = {{"position", P::Position}, {"scale", P::Scale},
                                                   {"rotation", P::Rotation}, {"alpha", P::Alpha},
                                                   {"sprite", P::Sprite},     {"active", P::Active}};
    auto it = names.find(name);
    if (it == names.end())
        return std::nullopt;
    return it->second;
}

// Fills only the member of the key that belongs to the property (vector, number, text or flag) and
// leaves the rest at their defaults. Returns false when the JSON type does not fit the property.
bool ReadKey(const nlohmann::json& value, AnimationClip::Property property, AnimationClip::Key& key)
{
    using P = AnimationClip::Property;
    switch (property) {
    case P::Position:
    case P::Scale:
    case P::Rotation:
        if (value.is_number()) {
            float v = value.get<float>();
            // A single number is a uniform scale, or a turn about z.
            key.vector = property == P::Rotation ? Vec3{0, 0, v} : (property == P::Scale ? Vec3{v, v, v} : Vec3{v, 0, 0});
            return true;
        }
        if (value.is_array() && (value.size() == 2 || value.size() == 3)) {
            for (const auto& n : value)
                if (!n.is_number())
                    return false;
            // With two numbers z becomes 0 for all three properties, so a scale of [2, 3] is read
            // as (2, 3, 0).
            key.vector = {value[0].get<float>(), value[1].get<float>(), value.size() == 3 ? value[2].get<float>() : 0.0f};
            return true;
        }
        return false;
    case P::Alpha:
        if (!value.is_number())
            return false;
        key.number = value.get<float>();
        return true;
    case P::Sprite:
        if (!value.is_string())
            return false;
        key.text = value.get<std::string>();
        return true;
    case P::Active:
        if (!value.is_boolean())
            return false;
        key.flag = value.get<bool>();
        return true;
    }
    return false;
}

Object* Target(Object& root, const std::string& path)
{
    if (path.empty() || path == ".")
        return &root;
    return root.Find(path);
}

// Index of the last key at or before the time (0 when the time lies before every key).
size_t KeyAt(const std::vector<AnimationClip::Key>& keys, float time)
{
    // Keys must be sorted and not empty. When several share a time, the scan moves on to the last
    // of them, so that one wins.
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    return i;
}

// How far the time lies from key i towards the next one (0 at or past the last key).
float Between(const std::vector<AnimationClip::Key>& keys, size_t i, float time)
{
    if (i + 1 >= keys.size() || time <= keys[i].time)
        return 0;
    float span = keys[i + 1].time - keys[i].time;
    // For keys at 1 and 3, time 1.5 gives 0.5 / 2 = 0.25. The span test avoids a division by zero,
    // though KeyAt already steps past keys with equal times.
    return span > 0 ? Clamp01((time - keys[i].time) / span) : 1.0f;
}

} // namespace

// One bad curve, key or event rejects the whole clip, so a partly read clip is never returned.
std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& where)
{
    const std::string context = "animation " + where;
    if (!json.is_object()) {
        Log::EngineError(context + ": not a JSON object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.m_name = JsonValue::Text(json, "name", where, context);
    clip.m_loop = JsonValue::Flag(json, "loop", false, context);
    // Collects the latest time of any key or event, to serve as the length when the JSON gives
    // none.
    float lastKey = 0;
    if (auto curves = json.find("curves"); curves != json.end()) {
        if (!curves->is_array()) {
            Log::EngineError(context + ": 'curves' is not a list");
            return std::nullopt;
        }
        for (const auto& c : *curves) {
            auto property = c.is_object() ? PropertyNamed(JsonValue::Text(c, "property", "", context)) : std::nullopt;
            if (!property) {
                Log::EngineError(context + ": a curve has no known property");
                return std::nullopt;
            }
            Curve curve;
            curve.path = JsonValue::Text(c, "path", "", context);
            curve.property = *property;
            const auto keys = c.find("keys");
            if (keys == c.end() || !keys->is_array() || keys->empty()) {
                Log::EngineError(context + ": a curve of '" + curve.path + "' has no keys");
                return std::nullopt;
            }
            for (const auto& k : *keys) {
                Key key;
                // The order of these tests matters: indexing a const JSON object with an absent
                // key is undefined, so contains has to come first.
                if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
                    !ReadKey(k["value"], curve.property, key)) {
                    Log::EngineError(context + ": a key of '" + curve.path + "' is malformed");
                    return std::nullopt;
                }
                key.time = k["time"].get<float>();
                curve.keys.push_back(key);
            }
            // Keys may be written in any order. The stable sort keeps the written order for equal
            // times, and the line below needs the sort because it takes the last key as the
            // latest.
            std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
            lastKey = std::max(lastKey, curve.keys.back().time);
            clip.m_curves.push_back(std::move(curve));
        }
    }
    if (auto events = json.find("events"); events != json.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("method") ||
                !e["method"].is_string()) {
                Log::EngineError(context + ": an event is malformed");
                return std::nullopt;
            }
            clip.m_events.push_back({e["time"].get<float>(), e["method"].get<std::string>(),
                                    JsonValue::Text(e, "argument", "", context)});
            lastKey = std::max(lastKey, clip.m_events.back().time);
        }
        std::stable_sort(clip.m_events.begin(), clip.m_events.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    }
    // With the last key at 0.8 and the last event at 1.2, a clip without a length gets 1.2. A
    // negative length becomes 0, which playback treats as not looping.
    clip.m_length = std::max(0.0f, JsonValue::Number(json, "length", lastKey, context));
    return clip;
}

const AnimationClip* AnimationClip::Find(const std::string& path)
{
    // A missing or broken clip is remembered too, so it is reported once.
    auto [it, fresh] = Cache().try_emplace(path);
    // The entry was just created empty, so a failed read or parse simply leaves it that way and
    // later calls do not try again until the cache is cleared.
    if (fresh)
        if (auto json = Resources::ReadJson("animations/" + path + ".json"))
            it->second = FromJson(*json, path);
    return it->second ? &*it->second : nullptr;
}

// Destroys the clips themselves, so pointers obtained from Find must not be used afterwards.
void AnimationClip::ClearCache() { Cache().clear(); }

// Before the first key a curve holds its first value, and after the last key its last. The time is
// used as given, so wrapping it for a looping clip is up to the caller.
void AnimationClip::Sample(Object& root, float time) const
{
    for (const Curve& curve : m_curves) {
        // The path is looked up on every call, so objects added or removed since the last sample
        // are respected. A curve whose object is absent is skipped without a log line.
        Object* target = Target(root, curve.path);
        if (!target)
            continue;
        const auto& keys = curve.keys;
        size_t i = KeyAt(keys, time);
        const Key& a = keys[i];
        // At the last key the index is held back, so b is the same key as a and blending has no
        // effect.
        const Key& b = keys[std::min(i + 1, keys.size() - 1)];
        const float f = Between(keys, i, time);
        switch (curve.property) {
        case Property::Position:
        case Property::Scale:
        case Property::Rotation: {
            // Rotation is blended as plain Euler numbers, not along the shortest turn: halfway
            // between 350 and 10 is 180.
            Vec3 v = Lerp(a.vector, b.vector, f);
            Transform& t = target->GetTransform();
            if (curve.property == Property::Position)
                t.SetLocalPosition(v);
            else if (curve.property == Property::Scale)
                t.SetLocalScale(v);
            else
                t.SetLocalEuler(v);
            break;
        }
        case Property::Alpha: {
            float v = Lerp(a.number, b.number, f);
            // Applies to every component of the object that has a colour, and reads the colour
            // back first so that red, green and blue are kept.
            for (const auto& c : target->Components())
                if (auto* colored = dynamic_cast<IColorTarget*>(c.get())) {
                    Color color = colored->GetColor();
                    color.a = v;
                    colored->SetColor(color);
                }
            break;
        }
        case Property::Sprite:
            if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                // Sprites do not blend; the earlier key holds until the next one. The text splits
                // at the first slash, so "ui/icons/a" becomes "ui" and "icons/a", and text without
                // a slash clears the sprite.
                size_t slash = a.text.find('/');
                if (slash == std::string::npos)
                    sr->SetSprite(nullptr);
                else
                    sr->SetSprite(a.text.substr(0, slash), a.text.substr(slash + 1));
            }
            break;
        case Property::Active:
            // Calls SetActive only on a real change, since Sample may run many times within the
            // same key.
            if (target->ActiveSelf() != a.flag)
                target->SetActive(a.flag);
            break;
        }
    }
}

// The interval leaves out its start and includes its end, so steps that follow one another, such
// as (0, 0.5] and (0.5, 1], fire an event at 0.5 exactly once.
void AnimationClip::FireEvents(Object& root, float from, float to, const std::function<bool()>& keepGoing) const
{
    static std::set<std::string> unheard;
    for (const EventKey& e : m_events) {
        if (e.time <= from || e.time > to)
            continue;
        bool heard = false;
        // Copy the receivers first: a handler may add or remove components.
        std::vector<AnimationEventReceiver*> receivers;
        for (const auto& c : root.Components())
            if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()))
                receivers.push_back(r);
        for (auto* r : receivers)
            heard = r->OnAnimationEvent(e.method, e.argument) || heard;
        // The set lasts for the whole run and is keyed by clip name and method, so an unheard
        // event is logged once and not on every pass or for every root.
        if (!heard && unheard.insert(m_name + ":" + e.method).second)
            Log::EngineError("animation " + m_name + ": nothing on '" + root.Name() + "' takes the event " + e.method);
        // Asked after each fired event, because a handler may have stopped or replaced the clip.
        if (keepGoing && !keepGoing())
            return;
    }
}

void AnimationClip::FireEventsAlong(Object& root, float from, float to, const std::function<bool()>& keepGoing) const
{
    // Events at time 0 belong to the first step after the start.
    const float start = from == 0 ? -1e-6f : from;
    // A clip without a positive length cannot be divided into passes. Started from 0, it still
    // fires its events at 0, because start then lies just below the length.
    if (!m_loop || m_length <= 0) {
        if (start < m_length)
            FireEvents(root, start, to, keepGoing);
        return;
    }
    // Length 1, from 0.8 to 2.3, gives the passes (0.8, 1], (-0.2, 1] and (-1.2, 0.3] in clip
    // time; the negative starts let events at 0 fire in each new pass. The bound includes
    // equality, so a step ending exactly at 1 fires the next pass's events at 0, and the following
    // step from 1 leaves them out. keepGoing is tested again here because the return in FireEvents
    // ends only one pass.
    for (int k = static_cast<int>(std::floor(std::max(start, 0.0f) / m_length));
         k * m_length <= to && (!keepGoing || keepGoing()); ++k) {
        const float base = k * m_length;
        FireEvents(root, start - base, std::min(to - base, m_length), keepGoing);
    }
}

} // namespace engine
