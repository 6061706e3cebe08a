#pragma once

#include <functional>
#include <string>

namespace engine {
class TemplateFields;
}

// Binds the buttons a template names under "buttons" ({"Path": "Method"}) to a handler that
// runs the method by name.
namespace ButtonBindings {

// For each entry, a click on the button at the path calls handler(method); a handler that
// returns false, or a path without a button, gives a log line. An empty path is the root.
void Bind(const engine::TemplateFields& fields, std::function<bool(const std::string&)> handler);

}  // namespace ButtonBindings
