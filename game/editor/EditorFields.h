#pragma once

#include "engine/io/EnumNames.h"
#include "engine/io/TemplateFields.h"

#include <string>

// Template fields the editor's components share.
class EditorFields {
public:
    // An enumeration value named in the template; fallback when absent, with a log line when unknown.
    template <engine::NamedEnum E>
    static E Enum(const engine::TemplateFields& fields, const std::string& key, E fallback)
    {
        if (!fields.Has(key))
            return fallback;
        const std::string name = fields.String(key);
        if (std::optional<E> value = engine::EnumFromName<E>(name))
            return *value;
        Unknown(key, name);
        return fallback;
    }

private:
    static void Unknown(const std::string& key, const std::string& name);
};
