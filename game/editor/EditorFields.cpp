/*
 * Logs a template value that names no enumerator; Enum then returns the fallback.
 */
#include "game/editor/EditorFields.h"

#include "game/core/Debug.h"

void EditorFields::Unknown(const std::string& key, const std::string& name)
{
    Util::Debug::LogWarning("editor template: " + key + " \"" + name + "\" is no such value");
}
