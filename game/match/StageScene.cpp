#include "game/match/StageScene.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/Border.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/GameManager.h"
#include "game/core/ObjectPool.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/services/ServicesTemplateTypes.h"
#include "game/ui/DisplayTemplateTypes.h"
#include "game/ui/UITemplateTypes.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace {

// The board draws through its camera only, the interface through its own.
constexpr int BoardLayer = 0;
constexpr int InterfaceLayer = 5;

} // namespace

StageScene& StageScene::Build(engine::Scene& scene, int stage)
{
    RegisterCoreTemplateTypes();
    RegisterBoardTemplateTypes();
    RegisterEffectTemplateTypes();
    RegisterUITemplateTypes();
    RegisterDisplayTemplateTypes();

    engine::Object& boardCameraObject = scene.CreateObject("MatchCamera");
    boardCameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    engine::Camera& boardCamera = boardCameraObject.AddComponent<engine::Camera>();
    // Wide enough for nine cells on a portrait screen.
    // Nine cells and a margin across even on a tall phone.
    engine::Engine& running = engine::Engine::Get();
    const float aspect = running.ScreenHeight() > 0
        ? static_cast<float>(running.ScreenWidth()) / static_cast<float>(running.ScreenHeight())
        : 640.0f / 1136.0f;
    boardCamera.SetOrthographicSize(std::max(5.9f, 6.64f / aspect / 2));
    boardCamera.SetCullingMask(1u << BoardLayer);
    engine::Object& uiCameraObject = scene.CreateObject("UICamera");
    uiCameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    engine::Camera& uiCamera = uiCameraObject.AddComponent<engine::Camera>();
    uiCamera.SetOrder(1);
    uiCamera.SetOrthographicSize(1.0f);
    uiCamera.SetCullingMask(1u << InterfaceLayer);

    GameManager& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.m_matchCamera = &boardCamera;
    game.m_uICamera = &uiCamera;
    game.SetGameState(GAMESTATE::ThreeMatch);
    // Until the start-up task runs in this scene: the player's data, the texts and the prices.
    if (SecurityPlayerPrefs::IsReady())
        game.m_GameData.LoadData_PlayerPrefs(false);
    PlayerAssetManager::Instance().SetGameDataSource([] {
        GameManager* current = GameManager::Instance();
        return current ? &current->m_GameData : nullptr;
    });
    TableDataManager& tables = TableDataManager::Instance();
    if (tables.m_LocalizingData.empty())
        tables.Load_LocalizingTable();
    if (tables.m_buyprice.empty())
        tables.Load_BuyGold();
    scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    // The stage's picture behind the field, drawn by the board camera.
    engine::SpriteRenderer& background = scene.CreateObject("Background").AddComponent<engine::SpriteRenderer>();
    background.GetTransform().SetLocalPosition({0, 0, 50});
    background.SetSortingOrder(-100);
    engine::Object& uiRoot = scene.CreateObject("UIRoot");
    uiRoot.SetLayer(InterfaceLayer);
    engine::UIRoot& root = uiRoot.AddComponent<engine::UIRoot>();
    root.SetCamera(&uiCamera);
    root.SetFit(true, true);
    uiRoot.AddComponent<engine::UIPanel>();
    if (!engine::Template::Spawn("ui/UI_ThreeMatch", &uiRoot))
        scene.CreateObject("Display").AddComponent<UI_ThreeMatch>();
    engine::Object& windows = scene.CreateObject("Windows", &uiRoot);
    windows.AddComponent<WindowManager>().m_windowRoot = &windows;
    scene.CreateObject("Missions").AddComponent<MissionManager>();
    scene.CreateObject("Panels").AddComponent<PanelManager>();
    scene.CreateObject("Items").AddComponent<ItemManager>();
    scene.CreateObject("Effects").AddComponent<EffectManager>();
    scene.CreateObject("Abilities").AddComponent<AbilityManager>();
    engine::Object& field = scene.CreateObject("GameField");
    MatchManager& match = scene.CreateObject("MatchManager").AddComponent<MatchManager>();
    match.m_gameField = &field;
    match.m_Background = &background;
    // The outline moves with the field.
    if (engine::Object* outline = engine::Template::Spawn("board/border", &field))
        match.m_border = outline->GetComponent<Border>();

    AddServices(scene);

    StageScene& starter = scene.CreateObject("StageScene").AddComponent<StageScene>();
    starter.m_Stage = stage;
    return starter;
}

void StageScene::OnBegin()
{
    MatchManager* match = MatchManager::Instance();
    if (!match)
        return;
    match->StartGame(m_Stage);
    // Play begins when the goals window closes; without one, once the initial fill is done.
    if (!WindowManager::Instance() || !WindowManager::Instance()->IsActive(WindowIds::mission_window))
        m_framesToPlay = 2;
}

void StageScene::OnFrame()
{
    if (engine::Input::Get().BackKeyDown()) {
        engine::Engine::Get().Quit();
        return;
    }
    if (m_framesToPlay < 0 || --m_framesToPlay > 0)
        return;
    m_framesToPlay = -1;
    MatchManager* match = MatchManager::Instance();
    if (match && match->m_MatchState == MatchState::PrepareGame)
        match->SetMatchState(MatchState::Playing);
}
