#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace engine {

class Object;

// The fields of one component in a template, with typed reads that fall back to a default
// (and log) on a wrong type, and object references given as paths from the template root.
class TemplateFields {
public:
    TemplateFields(const nlohmann::json& fields, Object& root, std::string where);

    // The raw fields, for what the typed reads do not cover.
    const nlohmann::json& Json() const { return m_fields; }
    // The root object of the template being built.
    Object& Root() const { return m_root; }
    // True when the key is present.
    bool Has(const std::string& key) const;

    // Typed reads: the fallback when the key is absent or of another type.
    bool Bool(const std::string& key, bool fallback) const;
    int Int(const std::string& key, int fallback) const;
    std::int64_t Int64(const std::string& key, std::int64_t fallback) const;
    float Float(const std::string& key, float fallback) const;
    std::string String(const std::string& key, const std::string& fallback = {}) const;
    Vec2 GetVec2(const std::string& key, Vec2 fallback) const;
    Vec3 GetVec3(const std::string& key, const Vec3& fallback) const;
    Color GetColor(const std::string& key, const Color& fallback) const;
    Rect GetRect(const std::string& key, const Rect& fallback) const;

    // The object named by a path from the template root ("" or "." is the root), or none.
    Object* ObjectAt(const std::string& key) const;
    // A component of the object named by a path, or none.
    template <class T>
    T* ComponentAt(const std::string& key) const;

    // Reads a number array into floats; false when the value is no such array.
    static bool ReadFloats(const nlohmann::json& value, float* out, int minCount, int maxCount);
    // Reads a colour from [r, g, b(, a)] or "#rrggbb(aa)".
    static bool ReadColor(const nlohmann::json& value, Color& out);

private:
    void Complain(const std::string& key, const char* expected) const;

    const nlohmann::json& m_fields;
    Object& m_root;
    // Starts every log line: the template, object and component being read.
    std::string m_where;
};

} // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <class T>
T* TemplateFields::ComponentAt(const std::string& key) const
{
    Object* o = ObjectAt(key);
    return o ? o->GetComponent<T>() : nullptr;
}

} // namespace engine
