#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

// Enums declared with ENGINE_NAMED_ENUM know their values' names: lookups both
// ways, JSON by name, and stepping to the next or previous declared value.
//
//   ENGINE_NAMED_ENUM(Fruit, int, Apple = 1, Pear = 2, Plum = -1)
//
// The enumerator list is written once; the names and values are read from its
// text at compile time, so the two can never drift apart.

namespace engine {

// One declared value of a named enum.
struct EnumEntry {
    long long value;
    std::string_view name;
};

// Every declared value of one enum, in declaration order.
template <std::size_t N>
struct EnumTable {
    std::string_view typeName;
    std::array<EnumEntry, N> entries;
};

// Raised when JSON holds a name or number the enum does not declare.
class EnumNameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace enum_detail {

constexpr bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view Trim(std::string_view s)
{
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

// Calls f with every non-empty, trimmed item of a comma-separated list.
template <class F>
constexpr void ForEachItem(std::string_view body, F&& f)
{
    while (!body.empty()) {
        std::size_t comma = body.find(',');
        std::string_view item = Trim(body.substr(0, comma));
        if (!item.empty())
            f(item);
        if (comma == std::string_view::npos)
            break;
        body.remove_prefix(comma + 1);
    }
}

constexpr std::size_t CountEntries(std::string_view body)
{
    std::size_t count = 0;
    ForEachItem(body, [&](std::string_view) { ++count; });
    return count;
}

// Only plain integer literals are supported; anything else stops the build.
constexpr long long ParseInteger(std::string_view s)
{
    s = Trim(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s = Trim(s.substr(1));
    }
    int base = 10;
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    if (s.empty())
        throw "enumerator value is not an integer literal";
    long long value = 0;
    for (char c : s) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            throw "enumerator value is not an integer literal";
        value = value * base + digit;
    }
    return negative ? -value : value;
}

template <std::size_t N>
constexpr EnumTable<N> Parse(std::string_view typeName, std::string_view body)
{
    EnumTable<N> table{typeName, {}};
    std::size_t index = 0;
    long long next = 0;
    ForEachItem(body, [&](std::string_view item) {
        std::size_t equals = item.find('=');
        std::string_view name = Trim(item.substr(0, equals));
        long long value = equals == std::string_view::npos ? next : ParseInteger(item.substr(equals + 1));
        table.entries[index++] = EnumEntry{value, name};
        next = value + 1;
    });
    return table;
}

// The order used for stepping: the value read as an unsigned 32-bit number,
// so negative values come after all others.
constexpr std::uint32_t StepKey(long long value)
{
    return static_cast<std::uint32_t>(value);
}

} // namespace enum_detail

// An enum declared with ENGINE_NAMED_ENUM.
template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EngineEnumTable(e); };

// The table of declared values of E.
template <NamedEnum E>
constexpr const auto& EnumTableOf()
{
    return EngineEnumTable(E{});
}

// The name E was declared with.
template <NamedEnum E>
constexpr std::string_view EnumTypeName()
{
    return EnumTableOf<E>().typeName;
}

// The number of declared values of E.
template <NamedEnum E>
constexpr std::size_t EnumCount()
{
    return EnumTableOf<E>().entries.size();
}

// The declared values of E, in declaration order.
template <NamedEnum E>
constexpr std::array<E, EnumCount<E>()> EnumValues()
{
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = static_cast<E>(EnumTableOf<E>().entries[i].value);
    return values;
}

// The name of a declared value; none for a value E does not declare.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumName(E value)
{
    for (const EnumEntry& entry : EnumTableOf<E>().entries)
        if (entry.value == static_cast<long long>(value))
            return entry.name;
    return std::nullopt;
}

// The value with this exact (case-sensitive) name; none when E has no such name.
template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name)
{
    for (const EnumEntry& entry : EnumTableOf<E>().entries)
        if (entry.name == name)
            return static_cast<E>(entry.value);
    return std::nullopt;
}

// The value with this number when E declares it; none otherwise.
template <NamedEnum E>
constexpr std::optional<E> EnumFromValue(long long number)
{
    for (const EnumEntry& entry : EnumTableOf<E>().entries)
        if (entry.value == number)
            return static_cast<E>(entry.value);
    return std::nullopt;
}

// Whether E declares this value.
template <NamedEnum E>
constexpr bool EnumIsDeclared(E value)
{
    return EnumName(value).has_value();
}

namespace enum_detail {

// The declared value nearest to value in one stepping direction, wrapping round at the end;
// an undeclared value counts as standing before the first.
template <NamedEnum E>
constexpr E Step(E value, bool forward)
{
    // True when a comes before b in the direction of the step.
    auto ahead = [forward](std::uint32_t a, std::uint32_t b) { return forward ? a < b : a > b; };
    const bool declared = EnumIsDeclared(value);
    const std::uint32_t key = StepKey(static_cast<long long>(value));
    std::optional<long long> wrap, nearest;
    for (const EnumEntry& entry : EnumTableOf<E>().entries) {
        std::uint32_t k = StepKey(entry.value);
        if (!wrap || ahead(k, StepKey(*wrap)))
            wrap = entry.value;
        if (declared && ahead(key, k) && (!nearest || ahead(k, StepKey(*nearest))))
            nearest = entry.value;
    }
    if (nearest)
        return static_cast<E>(*nearest);
    return wrap ? static_cast<E>(*wrap) : value;
}

} // namespace enum_detail

// The declared value after this one, wrapping to the first; an undeclared
// value counts as standing before the first.
template <NamedEnum E>
constexpr E EnumNext(E value)
{
    return enum_detail::Step(value, true);
}

// The declared value before this one, wrapping to the last; an undeclared
// value counts as standing before the first, so it gives the last.
template <NamedEnum E>
constexpr E EnumBefore(E value)
{
    return enum_detail::Step(value, false);
}

// The name of the value, or its number as text when it has none (for logs).
template <NamedEnum E>
std::string EnumToString(E value)
{
    if (auto name = EnumName(value))
        return std::string(*name);
    return std::to_string(static_cast<long long>(value));
}

} // namespace engine

#define ENGINE_NAMED_ENUM(Name, Underlying, ...)                                                          \
    enum class Name : Underlying { __VA_ARGS__ };                                                         \
    inline constexpr auto Name##_EnumTable_ =                                                              \
        ::engine::enum_detail::Parse<::engine::enum_detail::CountEntries(#__VA_ARGS__)>(#Name, #__VA_ARGS__); \
    [[maybe_unused]] constexpr const auto& EngineEnumTable(Name) { return Name##_EnumTable_; }

// JSON writes a named enum as its name and reads it from its name (or from a
// declared number); anything else is an EnumNameError.
NLOHMANN_JSON_NAMESPACE_BEGIN
template <typename E>
struct adl_serializer<E, std::enable_if_t<::engine::NamedEnum<E>>> {
    template <typename Json>
    static void to_json(Json& j, E value)
    {
        if (auto name = ::engine::EnumName(value))
            j = std::string(*name);
        else
            j = static_cast<long long>(value);
    }

    template <typename Json>
    static void from_json(const Json& j, E& value)
    {
        std::optional<E> found;
        if (j.is_string())
            found = ::engine::EnumFromName<E>(j.template get_ref<const std::string&>());
        else if (j.is_number_integer())
            found = ::engine::EnumFromValue<E>(j.template get<long long>());
        if (!found)
            throw ::engine::EnumNameError("unknown " + std::string(::engine::EnumTypeName<E>()) + " value " + j.dump());
        value = *found;
    }
};
NLOHMANN_JSON_NAMESPACE_END
