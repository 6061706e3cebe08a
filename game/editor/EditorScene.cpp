/*
 * Sets up the level editor's scene in two steps. Register stores the stage folder at once and
 * hands the engine a builder; Build later makes the camera, instantiates the scene template and
 * gives its manager the stage and set to edit.
 */
#include "game/editor/EditorScene.h"

#include "game/core/DataManager.h"
#include "game/core/Debug.h"
#include "game/editor/EditorManager.h"
#include "game/editor/EditorTemplateTypes.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

void EditorScene::Register(engine::Engine& engine, int stage, const std::string& stageSources)
{
    DataManager::Path_Stage = stageSources;
    // The stage is captured by value, so the scene opens on this same number each time it is
    // built, with data set 0.
    engine.RegisterScene("EditorMode", [stage](engine::Scene& scene) { Build(scene, stage); });
}

EditorManager* EditorScene::Build(engine::Scene& scene, int stage, int set)
{
    RegisterEditorTemplateTypes();
    engine::Object& cameraObject = scene.CreateObject("UICamera");
    cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    engine::Camera& camera = cameraObject.AddComponent<engine::Camera>();
    camera.SetOrthographicSize(1.0f);
    // The mask is 1 << 5 = 32, so the camera draws nothing outside the interface layer. The
    // template's objects must be moved to that layer below to be seen.
    camera.SetCullingMask(1u << InterfaceLayer);

    const engine::Template* layout = engine::Template::Find("scene/EditorMode");
    if (!layout) {
        Util::Debug::LogError("the editor's scene template scene/EditorMode is missing");
        return nullptr;
    }
    // The manager reads its stage at its first frame, so the numbers are set before it.
    engine::Object* root = layout->Instantiate(&scene.CreateObject("Editor"));
    if (!root)
        return nullptr;
    root->SetLayer(InterfaceLayer, true);
    if (auto* ui = root->GetComponentInChildren<engine::UIRoot>(true))
        ui->SetCamera(&camera);
    EditorManager* editor = root->GetComponentInChildren<EditorManager>(true);
    // A template without a manager still builds, but the caller then gets null.
    if (editor) {
        editor->m_Stage = stage;
        editor->m_Set = set;
    }
    return editor;
}
