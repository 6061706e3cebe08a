#pragma once

#include <string>
#include <vector>

namespace engine {
class Object;
class TemplateFields;
}

// Reads lists of object paths from a template's fields (a missing path stays as a gap).
namespace TemplateLists {

// The objects at the paths of the list under key, in order; none for an unknown path.
std::vector<engine::Object*> Objects(const engine::TemplateFields& fields, const std::string& key);

}  // namespace TemplateLists
