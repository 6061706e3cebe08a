#pragma once

#include "game/core/AppEnums.h"

#include "engine/core/Component.h"

// Opens a window when the button of its object is clicked: a screen's way to a window
// without a handler of its own ("window": "option_window").
class WindowOpener : public engine::Component {
public:
    WindowIds Window = WindowIds::option_window;

    void Load(const engine::TemplateFields& fields) override;

protected:
    void OnCreate() override;
};
