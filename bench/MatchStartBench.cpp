#include "game/board/Board.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// A full field of random normal pieces in five colours.
Stage PlainStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor = {true, true, true, true, true, false};
    stage.limit_Move = 20;
    return stage;
}

// A field of four cells in a square: no recolouring ever gives a move.
Stage SquareStage()
{
    Stage stage = PlainStage();
    for (int i = 0; i < 81; ++i)
        if (i != 30 && i != 31 && i != 39 && i != 40)
            stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    return stage;
}

// The game scene's controller with its pool, factory, registry and missions, cells made.
struct Scene {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    MatchManager* match = nullptr;
    std::filesystem::path previous = engine::Resources::Root();

    Scene()
    {
        engine->SetBackend(&backend);
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        RegisterCoreTemplateTypes();
        RegisterBoardTemplateTypes();
        engine::Random::Seed(7);
        engine::Scene& scene = engine->CurrentScene();
        scene.CreateObject("Pool").AddComponent<ObjectPool>();
        scene.CreateObject("Panels").AddComponent<PanelManager>();
        scene.CreateObject("Items").AddComponent<ItemManager>();
        scene.CreateObject("Missions").AddComponent<MissionManager>();
        engine::Object& field = scene.CreateObject("Field");
        match = &scene.CreateObject("Match").AddComponent<MatchManager>();
        match->m_gameField = &field;
        engine->RunFrame();
    }
    ~Scene() { engine::Resources::SetRoot(previous); }

    // A stage start and the frames until its initial fill is done.
    void Start(const Stage& stage)
    {
        match->StartGame(stage);
        engine->RunFrame();
        engine->RunFrame();
    }
};

// A whole stage start: cells, panels, drop paths, starting pieces, match removal and move check.
void BM_StageStart(benchmark::State& state)
{
    Scene scene;
    const Stage stage = PlainStage();
    for (auto _ : state)
        scene.Start(stage);
}
BENCHMARK(BM_StageStart)->Unit(benchmark::kMicrosecond);

// The move search the waiting step runs on a filled board.
void BM_ShufflingCheck(benchmark::State& state)
{
    Scene scene;
    scene.Start(PlainStage());
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.match->ShufflingCheck());
}
BENCHMARK(BM_ShufflingCheck)->Unit(benchmark::kMicrosecond);

// The worst stage start: every one of the 999 recolour passes runs before the stage fails.
void BM_StageStartWithoutAnyMove(benchmark::State& state)
{
    Scene scene;
    const Stage stage = SquareStage();
    for (auto _ : state)
        scene.Start(stage);
}
BENCHMARK(BM_StageStartWithoutAnyMove)->Unit(benchmark::kMillisecond);

} // namespace
