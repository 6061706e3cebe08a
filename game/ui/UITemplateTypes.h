#pragma once

// Registers the interface's components so templates can name them.
void RegisterUITemplateTypes();
