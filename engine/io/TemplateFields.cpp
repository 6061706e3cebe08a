/*
 * Turns the JSON keys of one component into typed values, logging a wrong shape and carrying on
 * with a default. Scalars are handed to JsonValue with the fallback and the log prefix built in
 * the constructor. Vectors, colours and rectangles first pass Has, so an absent key gives the
 * fallback silently, then go through a static array reader, and Complain runs only when that
 * reader refuses the value. The JSON and the root object are held by reference, so both must
 * outlive this reader.
 */
#include "engine/io/TemplateFields.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/io/JsonValue.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

namespace engine {

TemplateFields::TemplateFields(const nlohmann::json& fields, Object& root, std::string where)
    : m_fields(fields), m_root(root), m_where("template " + where)
{
}

bool TemplateFields::Has(const std::string& key) const
{
    // The object test makes fields that are an array, a number or null behave as if no key were
    // present, which also guards the indexing done after Has.
    return m_fields.is_object() && m_fields.contains(key);
}

void TemplateFields::Complain(const std::string& key, const char* expected) const
{
    Log::EngineError(m_where + ": field '" + key + "' is not " + expected + "; default used");
}

bool TemplateFields::Bool(const std::string& key, bool fallback) const
{
    return JsonValue::Flag(m_fields, key, fallback, m_where);
}

int TemplateFields::Int(const std::string& key, int fallback) const
{
    using Limits = std::numeric_limits<int>;
    // Reads at 64 bits first and then clamps, so 3000000000 becomes the largest int instead of
    // wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(Int64(key, fallback), Limits::min(), Limits::max()));
}

std::int64_t TemplateFields::Int64(const std::string& key, std::int64_t fallback) const
{
    return JsonValue::Integer(m_fields, key, fallback, m_where);
}

float TemplateFields::Float(const std::string& key, float fallback) const
{
    return JsonValue::Number(m_fields, key, fallback, m_where);
}

std::string TemplateFields::String(const std::string& key, const std::string& fallback) const
{
    return JsonValue::Text(m_fields, key, fallback, m_where);
}

// The caller's buffer must have room for maxCount floats. Elements past value.size() are left as
// they were, so callers accepting a shorter array fill the buffer beforehand.
bool TemplateFields::ReadFloats(const nlohmann::json& value, float* out, int minCount, int maxCount)
{
    if (!value.is_array() || static_cast<int>(value.size()) < minCount || static_cast<int>(value.size()) > maxCount) {
        return false;
    }
    // All elements are checked before the first write, so a refused array leaves the output
    // untouched.
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return false;
    }
    for (size_t i = 0; i < value.size(); ++i) out[i] = value[i].get<float>();
    return true;
}

bool TemplateFields::ReadColor(const nlohmann::json& value, Color& out)
{
    if (value.is_string()) {
        std::string s = value.get<std::string>();
        if (s.size() != 7 && s.size() != 9) return false;
        if (s[0] != '#') return false;
        for (size_t i = 1; i < s.size(); ++i) {
            if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return false;
        }
        auto byte = [&](size_t at) { return std::strtol(s.substr(at, 2).c_str(), nullptr, 16) / 255.0f; };
        // Each pair of hex digits becomes a share of 255: "#ff8000" gives 1, about 0.502 and 0,
        // with alpha 1 because only the nine-character form carries it.
        out = {byte(1), byte(3), byte(5), s.size() == 9 ? byte(7) : 1.0f};
        return true;
    }
    float c[4] = {1, 1, 1, 1};
    if (!ReadFloats(value, c, 3, 4)) return false;
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

Vec2 TemplateFields::GetVec2(const std::string& key, Vec2 fallback) const
{
    if (!Has(key)) return fallback;
    float v[2];
    if (ReadFloats(m_fields[key], v, 2, 2)) return {v[0], v[1]};
    Complain(key, "[x, y]");
    return fallback;
}

Vec3 TemplateFields::GetVec3(const std::string& key, const Vec3& fallback) const
{
    if (!Has(key)) return fallback;
    float v[3] = {0, 0, 0};
    // Two numbers are accepted as well, and z then keeps the 0 set above.
    if (ReadFloats(m_fields[key], v, 2, 3)) return {v[0], v[1], v[2]};
    Complain(key, "[x, y, z]");
    return fallback;
}

Color TemplateFields::GetColor(const std::string& key, const Color& fallback) const
{
    if (!Has(key)) return fallback;
    Color c;
    if (ReadColor(m_fields[key], c)) return c;
    Complain(key, "a colour");
    return fallback;
}

Rect TemplateFields::GetRect(const std::string& key, const Rect& fallback) const
{
    if (!Has(key)) return fallback;
    float v[4];
    if (ReadFloats(m_fields[key], v, 4, 4)) return {v[0], v[1], v[2], v[3]};
    Complain(key, "[x, y, w, h]");
    return fallback;
}

Object* TemplateFields::ObjectAt(const std::string& key) const
{
    // An explicit null means "no object" and is not logged, unlike a value of another type or a
    // path that finds nothing.
    if (!Has(key) || m_fields[key].is_null()) return nullptr;
    if (!m_fields[key].is_string()) {
        Complain(key, "an object path");
        return nullptr;
    }
    std::string path = m_fields[key].get<std::string>();
    if (path.empty() || path == ".") return &m_root;
    Object* found = m_root.Find(path);
    if (!found) Log::EngineError(m_where + ": field '" + key + "' names no object '" + path + "'");
    return found;
}

} // namespace engine
