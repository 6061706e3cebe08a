/*
 * Reads one member at a time: Member looks it up without throwing, then each reader tests the
 * stored type before converting, since nlohmann's get throws on a mismatch. An explicit null
 * counts as present, so it is logged as a wrong type, while an absent key gives the fallback
 * silently.
 */
#include "engine/io/JsonValue.h"

#include "engine/core/Log.h"

#include <limits>

namespace engine {

namespace {

// The member, or none when the object lacks it (or is no object).
const nlohmann::json* Member(const nlohmann::json& object, const std::string& key)
{
    if (!object.is_object())
        return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

template <class T>
T Fallback(const std::string& where, const std::string& key, const char* expected, T fallback)
{
    Log::EngineError(where + ": field '" + key + "' is not " + expected + "; default used");
    return fallback;
}

} // namespace

bool JsonValue::Flag(const nlohmann::json& object, const std::string& key, bool fallback, const std::string& where)
{
    const nlohmann::json* v = Member(object, key);
    if (!v)
        return fallback;
    return v->is_boolean() ? v->get<bool>() : Fallback(where, key, "a boolean", fallback);
}

std::int64_t JsonValue::Integer(const nlohmann::json& object, const std::string& key, std::int64_t fallback,
                                const std::string& where)
{
    using Limits = std::numeric_limits<std::int64_t>;
    const nlohmann::json* v = Member(object, key);
    if (!v)
        return fallback;
    // nlohmann parses whole numbers without a minus sign as unsigned, and is_number_integer is
    // true for them too. This test must therefore come first, or 9223372036854775808 would wrap to
    // a negative value instead of being clamped.
    if (v->is_number_unsigned())
        return v->get<std::uint64_t>() > static_cast<std::uint64_t>(Limits::max()) ? Limits::max()
                                                                                     : v->get<std::int64_t>();
    if (v->is_number_integer())
        return v->get<std::int64_t>();
    if (!v->is_number())
        return Fallback(where, key, "a number", fallback);
    // Converting a double outside the range is undefined; clamp first.
    double d = v->get<double>();
    // As a double the largest int64 rounds up to 2^63, which is already out of range, hence >= and
    // not >. Whole numbers too long for 64 bits also arrive here, because the parser stores them
    // as doubles.
    if (d >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (d <= static_cast<double>(Limits::min()))
        return Limits::min();
    // 2.9 becomes 2 and -2.9 becomes -2.
    return static_cast<std::int64_t>(d);
}

// Whole numbers are accepted as well, but a float holds them exactly only up to 2^24: 16777217
// reads as 16777216.
float JsonValue::Number(const nlohmann::json& object, const std::string& key, float fallback, const std::string& where)
{
    const nlohmann::json* v = Member(object, key);
    if (!v)
        return fallback;
    return v->is_number() ? v->get<float>() : Fallback(where, key, "a number", fallback);
}

std::string JsonValue::Text(const nlohmann::json& object, const std::string& key, const std::string& fallback,
                            const std::string& where)
{
    const nlohmann::json* v = Member(object, key);
    if (!v)
        return fallback;
    return v->is_string() ? v->get<std::string>() : Fallback(where, key, "a string", fallback);
}

} // namespace engine
