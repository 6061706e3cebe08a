/*
 * Hooks a game scene up to a stage handed over by the editor and gives it a way back.
 * AttachIfHanded runs on the freshly built scene: it copies the stage number into the scene's
 * starters and adds the component, whose OnBegin spawns the button and whose OnLateFrame keeps it
 * in its corner.
 */
#include "game/editor/EditorPlay.h"

#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/editor/EditorScene.h"
#include "game/editor/EditorTemplateTypes.h"
#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"

bool EditorPlay::AttachIfHanded(engine::Scene& scene)
{
    std::optional<int> number = DataManager::PlayStageNumber();
    // Without a handed-over number the scene is left untouched and starts as usual.
    if (!number)
        return false;
    // The scene starts its stage by number; the loader then gives the handed-over stage.
    for (std::size_t i = 0; i < scene.RootCount(); ++i) {
        for (StageScene* starter : scene.Root(i)->GetComponentsInChildren<StageScene>(true))
            starter->m_Stage = *number;
        // The start-up then goes straight to the stage screen.
        for (GameManager* game : scene.Root(i)->GetComponentsInChildren<GameManager>(true))
            game->isPlayFromEditor = true;
    }
    engine::Object& object = scene.CreateObject("EditorPlay");
    object.AddComponent<EditorPlay>().m_Stage = *number;
    return true;
}

void EditorPlay::OnBegin()
{
    // The types are registered before the spawn, because the template names its components by
    // them. If the spawn fails, m_Root and m_Corner stay null and OnLateFrame does nothing.
    RegisterEditorTemplateTypes();
    engine::Object* root = engine::Template::Spawn(ButtonTemplate, &GetObject());
    if (!root)
        return;
    root->SetLayer(EditorScene::InterfaceLayer, true);
    m_Root = root->GetComponentInChildren<engine::UIRoot>(true);
    if (m_Root)
        if (GameManager* game = GameManager::Instance())
            m_Root->SetCamera(game->m_uICamera);
    m_Corner = root->FindChild("Anchor");
    if (auto* button = root->GetComponentInChildren<engine::UIButton>(true))
        button->AddOnClick([](engine::Object&) {
            // MatchManager is looked up at the click, so no pointer to it is held from start-up.
            if (MatchManager* match = MatchManager::Instance())
                match->GoToEditor();
        });
}

void EditorPlay::OnLateFrame()
{
    // The button keeps to the lower left corner of whatever screen shape.
    if (m_Corner && m_Root)
        m_Corner->GetTransform().SetLocalPosition({-m_Root->ActiveWidth() / 2 + 60, -m_Root->ActiveHeight() / 2 + 60, 0});
}
