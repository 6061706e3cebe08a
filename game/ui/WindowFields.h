#pragma once

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class UILabel;
}

// Reads shared by the display's and the windows' templates, and their texts.
class WindowFields {
public:
    // The objects named by an array of paths (none for a path that names nothing).
    static std::vector<engine::Object*> Objects(const engine::TemplateFields& fields, const std::string& key)
    {
        return Components<engine::Object>(fields, key);
    }
    // The components of type T on the objects named by an array of paths.
    template <class T>
    static std::vector<T*> Components(const engine::TemplateFields& fields, const std::string& key)
    {
        std::vector<T*> out;
        const auto& json = fields.Json();
        auto it = json.find(key);
        if (it == json.end() || !it->is_array())
            return out;
        for (const auto& path : *it) {
            engine::Object* o = path.is_string() ? fields.Root().Find(path.get<std::string>()) : nullptr;
            if constexpr (std::is_same_v<T, engine::Object>)
                out.push_back(o);
            else
                out.push_back(o ? o->GetComponent<T>() : nullptr);
        }
        return out;
    }
    // The localised text of an id.
    static std::string Text(int id);
    // Sets a label to the localised text of an id; nothing without a label.
    static void SetText(engine::UILabel* label, int id);
    // Sets a label's text; nothing without a label.
    static void SetText(engine::UILabel* label, const std::string& text);
};
