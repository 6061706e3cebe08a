/*
 * Looks up each listed button below the template's root and adds a click callback that passes the
 * method name to one shared handler. A bad entry is logged and skipped, so the remaining buttons
 * are still bound.
 */
#include "game/ui/ButtonBindings.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"

#include <nlohmann/json.hpp>

namespace ButtonBindings {

void Bind(const engine::TemplateFields& fields, std::function<bool(const std::string&)> handler)
{
    // The two-parameter lambda fits only the other overload, so this call does not recurse.
    Bind(fields, [handler = std::move(handler)](const std::string& method, engine::Object&) { return handler(method); });
}

void Bind(const engine::TemplateFields& fields, std::function<bool(const std::string&, engine::Object&)> handler)
{
    const nlohmann::json& buttons = fields.Json().value("buttons", nlohmann::json::object());
    for (const auto& [path, method] : buttons.items()) {
        engine::Object* o = path.empty() || path == "." ? &fields.Root() : fields.Root().Find(path);
        engine::UIButton* button = o ? o->GetComponent<engine::UIButton>() : nullptr;
        if (!button || !method.is_string()) {
            Util::Debug::LogError("button missing or without a handler: " + path);
            continue;
        }
        // Handler and name are captured by value, so a click does not depend on the JSON copy,
        // which ends with this function.
        button->AddOnClick([handler, name = method.get<std::string>()](engine::Object& pressed) {
            if (!handler(name, pressed))
                Util::Debug::LogError("no button handler " + name);
        });
    }
}

}  // namespace ButtonBindings
