#pragma once

#include "engine/core/Object.h"

#include <string>
#include <type_traits>
#include <vector>

namespace engine {
class TemplateFields;
}

// Reads lists of object paths from a template's fields (a missing path stays as a gap).
namespace TemplateLists {

// The objects at the paths of the list under key, in order; none for an unknown path.
std::vector<engine::Object*> Objects(const engine::TemplateFields& fields, const std::string& key);

// The components of type T on the objects of the list under key (the objects themselves for
// T = engine::Object); none where an object has none.
template <class T>
std::vector<T*> Components(const engine::TemplateFields& fields, const std::string& key)
{
    if constexpr (std::is_same_v<T, engine::Object>) {
        return Objects(fields, key);
    } else {
        std::vector<T*> out;
        for (engine::Object* o : Objects(fields, key))
            out.push_back(o ? o->GetComponent<T>() : nullptr);
        return out;
    }
}

}  // namespace TemplateLists
