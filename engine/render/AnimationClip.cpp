#include "engine/render/AnimationClip.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"
#include "engine/render/AnimationEventReceiver.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/IColorTarget.h"

#include <algorithm>
#include <map>
#include <set>

namespace engine {

namespace {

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
    size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= time)
        ++i;
    return i;
}

} // namespace

std::optional<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, const std::string& where)
{
    if (!json.is_object()) {
        Log::EngineError("animation " + where + ": not a JSON object");
        return std::nullopt;
    }
    AnimationClip clip;
    clip.name_ = json.value("name", where);
    clip.loop_ = json.value("loop", false);
    float lastKey = 0;
    if (auto curves = json.find("curves"); curves != json.end()) {
        if (!curves->is_array()) {
            Log::EngineError("animation " + where + ": 'curves' is not a list");
            return std::nullopt;
        }
        for (const auto& c : *curves) {
            auto property = c.is_object() ? PropertyNamed(c.value("property", "")) : std::nullopt;
            if (!property) {
                Log::EngineError("animation " + where + ": a curve has no known property");
                return std::nullopt;
            }
            Curve curve;
            curve.path = c.value("path", "");
            curve.property = *property;
            const auto keys = c.find("keys");
            if (keys == c.end() || !keys->is_array() || keys->empty()) {
                Log::EngineError("animation " + where + ": a curve of '" + curve.path + "' has no keys");
                return std::nullopt;
            }
            for (const auto& k : *keys) {
                Key key;
                if (!k.is_object() || !k.contains("time") || !k["time"].is_number() || !k.contains("value") ||
                    !ReadKey(k["value"], curve.property, key)) {
                    Log::EngineError("animation " + where + ": a key of '" + curve.path + "' is malformed");
                    return std::nullopt;
                }
                key.time = k["time"].get<float>();
                curve.keys.push_back(key);
            }
            std::stable_sort(curve.keys.begin(), curve.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
            lastKey = std::max(lastKey, curve.keys.back().time);
            clip.curves_.push_back(std::move(curve));
        }
    }
    if (auto events = json.find("events"); events != json.end() && events->is_array()) {
        for (const auto& e : *events) {
            if (!e.is_object() || !e.contains("time") || !e["time"].is_number() || !e.contains("method") ||
                !e["method"].is_string()) {
                Log::EngineError("animation " + where + ": an event is malformed");
                return std::nullopt;
            }
            clip.events_.push_back({e["time"].get<float>(), e["method"].get<std::string>(), e.value("argument", "")});
            lastKey = std::max(lastKey, clip.events_.back().time);
        }
        std::stable_sort(clip.events_.begin(), clip.events_.end(),
                         [](const EventKey& a, const EventKey& b) { return a.time < b.time; });
    }
    clip.length_ = json.contains("length") && json["length"].is_number() ? json["length"].get<float>() : lastKey;
    if (clip.length_ < 0)
        clip.length_ = 0;
    return clip;
}

const AnimationClip* AnimationClip::Find(const std::string& path)
{
    auto& cache = Cache();
    if (auto it = cache.find(path); it != cache.end())
        return it->second ? &*it->second : nullptr;
    std::optional<AnimationClip> clip;
    std::string file = "animations/" + path + ".json";
    if (auto text = Resources::Exists(file) ? Resources::ReadText(file) : std::nullopt) {
        auto json = nlohmann::json::parse(*text, nullptr, false);
        if (json.is_discarded())
            Log::EngineError("animation " + path + ": not valid JSON");
        else
            clip = FromJson(json, path);
    } else {
        Log::EngineError("animation missing: " + path);
    }
    auto& slot = cache[path];
    slot = std::move(clip);
    return slot ? &*slot : nullptr;
}

void AnimationClip::ClearCache() { Cache().clear(); }

void AnimationClip::Sample(Object& root, float time) const
{
    for (const Curve& curve : curves_) {
        Object* target = Target(root, curve.path);
        if (!target)
            continue;
        const auto& keys = curve.keys;
        size_t i = KeyAt(keys, time);
        const Key& a = keys[i];
        switch (curve.property) {
        case Property::Position:
        case Property::Scale:
        case Property::Rotation: {
            Vec3 v = a.vector;
            if (i + 1 < keys.size() && time > a.time) {
                const Key& b = keys[i + 1];
                float span = b.time - a.time;
                v = Lerp(a.vector, b.vector, span > 0 ? Clamp01((time - a.time) / span) : 1.0f);
            }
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
            float v = a.number;
            if (i + 1 < keys.size() && time > a.time) {
                const Key& b = keys[i + 1];
                float span = b.time - a.time;
                v = Lerp(a.number, b.number, span > 0 ? Clamp01((time - a.time) / span) : 1.0f);
            }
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
                size_t slash = a.text.find('/');
                if (slash == std::string::npos)
                    sr->SetSprite(nullptr);
                else
                    sr->SetSprite(a.text.substr(0, slash), a.text.substr(slash + 1));
            }
            break;
        case Property::Active:
            if (target->ActiveSelf() != a.flag)
                target->SetActive(a.flag);
            break;
        }
    }
}

void AnimationClip::FireEvents(Object& root, float from, float to, const std::function<bool()>& keepGoing) const
{
    static std::set<std::string> unheard;
    for (const EventKey& e : events_) {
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
        if (!heard && unheard.insert(name_ + ":" + e.method).second)
            Log::EngineError("animation " + name_ + ": nothing on '" + root.Name() + "' takes the event " + e.method);
        if (keepGoing && !keepGoing())
            return;
    }
}

} // namespace engine
