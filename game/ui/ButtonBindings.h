#pragma once

#include <functional>
#include <string>

namespace engine {
class Object;
class TemplateFields;
}

// Binds the buttons a template names under "buttons" ({"Path": "Method"}) to a handler that
// runs the method by name. Windows, the displays and the menus all bind their buttons here.
namespace ButtonBindings {

// For each entry, a click on the button at the path calls handler(method); a handler that
// returns false, or a path without a button, gives a log line. An empty path is the root.
void Bind(const engine::TemplateFields& fields, std::function<bool(const std::string&)> handler);
// As Bind, for a handler that also needs the pressed button's object.
void Bind(const engine::TemplateFields& fields, std::function<bool(const std::string&, engine::Object&)> handler);

}  // namespace ButtonBindings
