#pragma once

// Lets templates name the editor's components (and the interface widgets they are built of).
void RegisterEditorTemplateTypes();
