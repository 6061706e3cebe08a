#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

namespace engine {

// Reads of optional members of a JSON object that never throw: a missing member gives the
// fallback, one of another type the fallback and a log line beginning with `where`.
class JsonValue {
public:
    // A boolean member.
    static bool Flag(const nlohmann::json& object, const std::string& key, bool fallback, const std::string& where);
    // A whole number; a fraction is cut towards zero and values past the range are clamped.
    static std::int64_t Integer(const nlohmann::json& object, const std::string& key, std::int64_t fallback,
                                const std::string& where);
    // Any number, as a float.
    static float Number(const nlohmann::json& object, const std::string& key, float fallback, const std::string& where);
    // A string member.
    static std::string Text(const nlohmann::json& object, const std::string& key, const std::string& fallback,
                            const std::string& where);
};

} // namespace engine
