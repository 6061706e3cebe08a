/*
 * Turns a template's list of paths into object pointers of the same length and order, with a
 * warning for each path that finds nothing.
 */
#include "game/ui/TemplateLists.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"

#include <nlohmann/json.hpp>

namespace TemplateLists {

std::vector<engine::Object*> Objects(const engine::TemplateFields& fields, const std::string& key)
{
    std::vector<engine::Object*> out;
    // An absent key reads as an empty list and logs nothing.
    const nlohmann::json& list = fields.Json().value(key, nlohmann::json::array());
    for (const auto& path : list) {
        engine::Object* o = path.is_string() ? fields.Root().Find(path.get<std::string>()) : nullptr;
        if (!o)
            Util::Debug::LogWarning("template list " + key + " has no object at " + path.dump());
        out.push_back(o);
    }
    return out;
}

}  // namespace TemplateLists
