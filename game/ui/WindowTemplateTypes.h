#pragma once

// Registers the window manager, the windows and their close animations for templates.
void RegisterWindowTemplateTypes();
