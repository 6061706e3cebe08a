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
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/services/ServicesTemplateTypes.h"
#include "game/ui/UITemplateTypes.h"
#include "game/ui/UI_ThreeMatch.h"
#include "game/ui/WindowTemplateTypes.h"

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/Template.h"
#include "engine/render/Camera.h"
#include "engine/ui/UIRoot.h"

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

    engine::Object& boardCameraObject = scene.CreateObject("MatchCamera");
    boardCameraObject.GetTransform().SetLocalPosition({0, 0, -10});
    engine::Camera& boardCamera = boardCameraObject.AddComponent<engine::Camera>();
    // Wide enough for nine cells on a portrait screen.
    boardCamera.SetOrthographicSize(5.9f);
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
    scene.CreateObject("ObjectPool").AddComponent<ObjectPool>();
    scene.CreateObject("SoundManager").AddComponent<SoundManager>();
    scene.CreateObject("Display").AddComponent<UI_ThreeMatch>();
    scene.CreateObject("Missions").AddComponent<MissionManager>();
    scene.CreateObject("Panels").AddComponent<PanelManager>();
    scene.CreateObject("Items").AddComponent<ItemManager>();
    scene.CreateObject("Effects").AddComponent<EffectManager>();
    scene.CreateObject("Abilities").AddComponent<AbilityManager>();
    engine::Object& field = scene.CreateObject("GameField");
    MatchManager& match = scene.CreateObject("MatchManager").AddComponent<MatchManager>();
    match.m_gameField = &field;
    // The outline moves with the field.
    if (engine::Object* outline = engine::Template::Spawn("board/border", &field))
        match.m_border = outline->GetComponent<Border>();

    AddServices(scene);

    // The windows draw on the interface camera; the back key and the pause on return are theirs.
    engine::Object& uiRoot = scene.CreateObject("UIRoot");
    uiRoot.SetLayer(InterfaceLayer);
    uiRoot.AddComponent<engine::UIRoot>().SetCamera(&uiCamera);
    AddWindows(uiRoot);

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
    // The initial fill finishes a physics step later; then play begins as when the goals window closes.
    m_framesToPlay = 2;
}

void StageScene::OnFrame()
{
    if (m_framesToPlay < 0 || --m_framesToPlay > 0)
        return;
    m_framesToPlay = -1;
    MatchManager* match = MatchManager::Instance();
    if (match && match->m_MatchState == MatchState::PrepareGame)
        match->SetMatchState(MatchState::Playing);
}
