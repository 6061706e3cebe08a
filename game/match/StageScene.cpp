/*
 * Registers the builders of two scenes with the engine and carries a requested stage from there to
 * the start of play. Build spawns the scene's template, links the controllers to the objects
 * beside them and leaves the stage number in the scene's own StageScene component. OnFrame spends
 * that number once the start-up is done, then watches the match and switches it from preparing to
 * playing after a short countdown.
 */
#include "game/match/StageScene.h"

#include "game/board/Border.h"
#include "game/core/Debug.h"
#include "game/core/GameManager.h"
#include "game/core/SceneTemplateTypes.h"
#include "game/match/MatchManager.h"
#include "game/ui/RewardBox.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIRoot.h"

void StageScene::RegisterScenes(engine::Engine& engine, int stage, std::function<void(engine::Scene&)> afterBuild)
{
    engine.RegisterScene("Splash", [](engine::Scene& scene) { BuildSplash(scene); });
    // The lambda holds its own copies of stage and afterBuild, so it can run after RegisterScenes
    // has returned. An empty afterBuild tests false and is skipped, as it is when Build fails.
    engine.RegisterScene("Threematch", [stage, afterBuild](engine::Scene& scene) {
        if (Build(scene, stage) && afterBuild)
            afterBuild(scene);
    });
}

bool StageScene::BuildSplash(engine::Scene&)
{
    RegisterSceneTemplateTypes();
    return engine::Template::Spawn("scene/Splash") != nullptr;
}

bool StageScene::Build(engine::Scene& scene, int stage)
{
    RegisterSceneTemplateTypes();
    engine::Object* root = engine::Template::Spawn("scene/Threematch");
    if (!root) {
        Util::Debug::LogError("the game scene could not be built");
        return false;
    }
    (void)scene;
    // What the controller's fields point at lives beside it in the scene.
    if (MatchManager* match = root->GetComponentInChildren<MatchManager>(true)) {
        match->m_gameField = root->Find("GameField");
        // The stage's picture lies behind the field, drawn by the board's camera.
        if (engine::Object* background = root->Find("Background"))
            match->m_Background = background->GetComponent<engine::SpriteRenderer>();
        if (engine::Object* outline = root->Find("GameField/border"))
            match->m_border = outline->GetComponent<Border>();
        match->RewardBox = root->GetComponentInChildren<RewardBox>(true);
    }
    if (GameManager* game = root->GetComponentInChildren<GameManager>(true))
        if (engine::UIRoot* ui = root->GetComponentInChildren<engine::UIRoot>(true))
            ui->SetCamera(game->m_uICamera);
    if (StageScene* starter = root->GetComponentInChildren<StageScene>(true))
        starter->m_Stage = stage;
    return true;
}

void StageScene::OnFrame()
{
    GameManager* game = GameManager::Instance();
    // The request is spent once: m_Stage goes back to 0 below, so later frames pass this block by.
    // Until the start-up is done the number simply waits.
    if (m_Stage > 0 && game && game->StartProcessDone()) {
        game->SetGameState(GAMESTATE::ThreeMatch);
        game->GameStart(m_Stage);
        m_Stage = 0;
    }
    MatchManager* match = MatchManager::Instance();
    const bool preparing = match && match->m_MatchState == MatchState::PrepareGame && match->m_CSD.has_value();
    WindowManager* windows = WindowManager::Instance();
    const bool goalsShown = windows && windows->IsActive(WindowIds::mission_window);
    if (!preparing || goalsShown) {
        // Leaving preparation or showing the goals window drops a countdown in progress, so the
        // next one starts from the full two frames.
        m_framesToPlay = -1;
        return;
    }
    // The initial fill finishes a physics step later; then play begins as when the goals window closes.
    if (m_framesToPlay < 0)
        m_framesToPlay = 2;
    else if (--m_framesToPlay == 0) {
        // The first frame that qualifies sets 2, the next lowers it to 1 and the third reaches 0
        // and starts play. The value -1 marks that no countdown runs.
        m_framesToPlay = -1;
        match->SetMatchState(MatchState::Playing);
    }
}
