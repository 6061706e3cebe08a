/*
 * Ties a button to one window id: Load turns the template's window name into the id, and a click
 * asks the current window manager to open it.
 */
#include "game/ui/WindowOpener.h"

#include "game/core/Debug.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Object.h"
#include "engine/io/EnumNames.h"
#include "engine/io/TemplateFields.h"
#include "engine/ui/UIButton.h"

void WindowOpener::Load(const engine::TemplateFields& fields)
{
    const std::string name = fields.String("window");
    // An unknown name is logged and Window keeps its previous value, option_window by default.
    if (auto id = engine::EnumFromName<WindowIds>(name))
        Window = *id;
    else
        Util::Debug::LogError("window opener: no window named " + name);
}

void WindowOpener::OnCreate()
{
    if (engine::UIButton* button = GetObject().GetComponent<engine::UIButton>()) {
        // The manager is looked up at click time, so it may be created after this button.
        button->AddOnClick([this](engine::Object&) {
            if (WindowManager* manager = WindowManager::Instance())
                manager->Open(Window);
        });
    }
}
