#pragma once

#include "engine/io/EnumNames.h"

#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

// Cyclic stepping through the declared values of an enumeration.
class Extensions {
public:
    // The declared value after value, the first after the last.
    template <typename T>
    static T Next(T value)
    {
        if constexpr (std::is_enum_v<T>) {
            static_assert(engine::NamedEnum<T>, "declare the enumeration with ENGINE_NAMED_ENUM");
            return engine::EnumNext(value);
        } else {
            throw NotAnEnum(typeid(T));
        }
    }

    // The declared value before value, the last before the first.
    template <typename T>
    static T Before(T value)
    {
        if constexpr (std::is_enum_v<T>) {
            static_assert(engine::NamedEnum<T>, "declare the enumeration with ENGINE_NAMED_ENUM");
            return engine::EnumBefore(value);
        } else {
            throw NotAnEnum(typeid(T));
        }
    }

    // The readable full name of a type.
    static std::string TypeName(const std::type_info& type);

private:
    static std::invalid_argument NotAnEnum(const std::type_info& type);
};
