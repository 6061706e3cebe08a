#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Shared rules of the game's JSON records: members matched by name, a member
// that is absent keeps its default, null lists read as empty and null optional
// fields stay null. A bad member raises a FieldError naming where it sits, so a
// refused stage can say which cell and field was wrong.
namespace RecordJson {

class FieldError : public std::runtime_error {
public:
    FieldError(std::string path, std::string detail)
        : std::runtime_error(path + ": " + detail), m_Path(std::move(path)), m_Detail(std::move(detail))
    {
    }
    // Where the bad member sits ("panels[3].listinfo[0].value") and what is wrong with it.
    const std::string& Path() const { return m_Path; }
    const std::string& Detail() const { return m_Detail; }

private:
    std::string m_Path;
    std::string m_Detail;
};

inline std::string JoinPath(std::string_view segment, const std::string& rest)
{
    if (rest.empty())
        return std::string(segment);
    if (rest.front() == '[')
        return std::string(segment) + rest;
    return std::string(segment) + "." + rest;
}

// Records are objects; anything else is a fault, not an all-defaults record.
inline void RequireObject(const nlohmann::json& j)
{
    if (!j.is_object())
        throw std::runtime_error(std::string("expected an object, found ") + j.type_name());
}

template <typename T>
void ReadValue(const nlohmann::json& j, T& out);
template <typename T>
void ReadValue(const nlohmann::json& j, std::vector<T>& out);
template <typename T>
void ReadValue(const nlohmann::json& j, std::optional<T>& out);

template <typename Fn>
void WithPath(std::string_view segment, Fn&& fn)
{
    try {
        fn();
    } catch (const FieldError& e) {
        throw FieldError(JoinPath(segment, e.Path()), e.Detail());
    } catch (const std::exception& e) {
        throw FieldError(std::string(segment), e.what());
    }
}

template <typename T>
void ReadValue(const nlohmann::json& j, T& out)
{
    j.get_to(out);
}

template <typename T>
void ReadValue(const nlohmann::json& j, std::vector<T>& out)
{
    out.clear();
    if (j.is_null())
        return;
    if (!j.is_array())
        throw std::runtime_error(std::string("expected an array, found ") + j.type_name());
    out.reserve(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        T value{};
        WithPath("[" + std::to_string(i) + "]", [&] { ReadValue(j[i], value); });
        out.push_back(std::move(value));
    }
}

template <typename T>
void ReadValue(const nlohmann::json& j, std::optional<T>& out)
{
    if (j.is_null()) {
        out.reset();
        return;
    }
    T value{};
    ReadValue(j, value);
    out = std::move(value);
}

// Reads member `name` into field when the object has it.
template <typename T>
void Read(const nlohmann::json& j, const char* name, T& field)
{
    auto it = j.find(name);
    if (it == j.end())
        return;
    WithPath(name, [&] { ReadValue(*it, field); });
}

// Writes field as member `name`, in call order.
template <typename T>
void Write(nlohmann::ordered_json& j, const char* name, const T& field)
{
    j[name] = field;
}

template <typename T>
void Write(nlohmann::ordered_json& j, const char* name, const std::optional<T>& field)
{
    if (field)
        j[name] = *field;
    else
        j[name] = nullptr;
}

// Writes a record whose members are listed once, by fields(record, visit): each
// visit(name, member) becomes a member of j, in that order.
template <typename Record, typename Fields>
void WriteRecord(nlohmann::ordered_json& j, const Record& record, const Fields& fields)
{
    j = nlohmann::ordered_json::object();
    fields(record, [&j](const char* name, const auto& member) { Write(j, name, member); });
}

// Reads the members that fields(record, visit) lists from the object j.
template <typename Record, typename Fields>
void ReadRecord(const nlohmann::json& j, Record& record, const Fields& fields)
{
    RequireObject(j);
    fields(record, [&j](const char* name, auto& member) { Read(j, name, member); });
}

} // namespace RecordJson
