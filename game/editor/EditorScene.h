#pragma once

namespace engine {
class Scene;
}

class EditorManager;

// The level editor's scene "EditorMode": an interface camera and the scene template with the
// editor's manager, grid, toggles and palette.
class EditorScene {
public:
    // The interface layer the editor draws on.
    static constexpr int InterfaceLayer = 5;

    // Builds the scene to edit stage of data set set; the manager, or none when the template is missing.
    static EditorManager* Build(engine::Scene& scene, int stage, int set = 0);
};
