#pragma once

namespace engine {
class Object;
}

class WindowManager;

// Registers the window manager, the windows and their close animations for templates.
void RegisterWindowTemplateTypes();

// Puts the window manager of "ui/window_manager" under an interface root (on its layer);
// none, with a log line, when the template is missing.
WindowManager* AddWindows(engine::Object& uiRoot);
