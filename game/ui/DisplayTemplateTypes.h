#pragma once

// Registers the in-game display's and the stage windows' components for templates.
void RegisterDisplayTemplateTypes();
