#pragma once

#include <string>

namespace engine {
class Engine;
class Scene;
}

class EditorManager;

// The level editor's scene "EditorMode": an interface camera and the scene template with the
// editor's manager, grid, toggles and palette.
class EditorScene {
public:
    // The interface layer the editor draws on.
    static constexpr int InterfaceLayer = 5;

    // Registers "EditorMode" to edit stage, saving into the stage sources folder (the packer's).
    static void Register(engine::Engine& engine, int stage, const std::string& stageSources);
    // Builds the scene to edit stage of data set set; the manager, or none when the template is missing.
    static EditorManager* Build(engine::Scene& scene, int stage, int set = 0);
};
