/*
 * Wires template buttons in two steps: Load resolves paths to buttons and remembers the method
 * names, then Connect matches those names to handlers. Load must run first, and failures it finds
 * are held back until Connect can log them.
 */
#include "game/ui/ButtonLinks.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"

void ButtonLinks::Load(const engine::TemplateFields& fields)
{
    m_links.clear();
    m_missing.clear();
    const auto& json = fields.Json();
    auto it = json.find("buttons");
    if (it == json.end() || !it->is_object())
        return;
    for (const auto& [path, method] : it->items()) {
        engine::Object* object = path.empty() || path == "." ? &fields.Root() : fields.Root().Find(path);
        engine::UIButton* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
        if (!button || !method.is_string()) {
            // Load does not know the owner's name, which the log line needs, so the path waits for
            // Connect.
            m_missing.push_back(path);
            continue;
        }
        m_links.emplace_back(button, method.get<std::string>());
    }
}

void ButtonLinks::Connect(const std::map<std::string, Handler>& methods, const std::string& owner)
{
    for (const std::string& path : m_missing)
        Util::Debug::LogWarning(owner + ": no button at '" + path + "'");
    for (auto& [button, method] : m_links) {
        auto it = methods.find(method);
        if (it == methods.end()) {
            Util::Debug::LogWarning(owner + ": no handler named " + method);
            continue;
        }
        button->AddOnClick(it->second);
    }
    // Emptied so that a second Connect cannot add the same click handlers again.
    m_links.clear();
    m_missing.clear();
}
