#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
class TemplateFields;
class UIButton;
}

// The buttons a template ties to its component's handlers by method name:
// "buttons": {"path/to/button": "MethodName", ...}.
class ButtonLinks {
public:
    using Handler = std::function<void(engine::Object& pressed)>;

    // Reads the "buttons" object of a component's template fields.
    void Load(const engine::TemplateFields& fields);
    // Wires every listed button to the handler of its method; an unknown method or a path
    // without a button gives one log line naming owner.
    void Connect(const std::map<std::string, Handler>& methods, const std::string& owner);

private:
    std::vector<std::pair<engine::UIButton*, std::string>> m_links;
    std::vector<std::string> m_missing;
};
