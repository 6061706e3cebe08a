/*
 * Times two searches on a prepared field of 81 cells: the choice of a butterfly's target, with and
 * without a mission list, and the rings around the middle cell. Each benchmark builds its own
 * AbilityField before its loop, so scene setup stays out of the measured time. The field wires the
 * managers into one scene, fills the cells by hand instead of starting a stage, and runs one frame
 * before anything is searched. After that the two target benchmarks differ only in the mission
 * list they leave in place.
 */
#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/MissionInfo.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// A full field of normal pieces with the ability runner and a mission list.
struct AbilityField {
    // Declared before the engine so that it is destroyed after it, since the engine is given a
    // pointer to it.
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    MatchManager* match = nullptr;
    MissionManager* missions = nullptr;
    AbilityManager* ability = nullptr;
    Stage stage;

    AbilityField()
    {
        engine = std::make_unique<engine::Engine>();
        engine->SetBackend(&backend);
        // The resource root is static state shared by the whole program, so it is kept here and
        // put back once the cells are made.
        std::filesystem::path previous = engine::Resources::Root();
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        RegisterCoreTemplateTypes();
        RegisterBoardTemplateTypes();
        engine::Scene& scene = engine->CurrentScene();
        ObjectPool& pool = scene.CreateObject("Pool").AddComponent<ObjectPool>();
        engine::Object& field = scene.CreateObject("Field");
        match = &scene.CreateObject("Match").AddComponent<MatchManager>();
        match->m_gameField = &field;
        scene.CreateObject("Panels").AddComponent<PanelManager>();
        scene.CreateObject("Items").AddComponent<ItemManager>();
        missions = &scene.CreateObject("Missions").AddComponent<MissionManager>();
        ability = &scene.CreateObject("Ability").AddComponent<AbilityManager>();
        stage.appearColor.assign(6, true);
        stage.colors.assign(81, ColorType::Rnd);
        for (Pannels& cell : stage.panels)
            cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
        stage.CreateGravity();
        // Has to be set before the cell loop, because each Init reads the stage through
        // match->m_CSD.
        match->m_CSD = stage;
        match->m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE, ColorType::PURPLE};
        // Cells go in row by row: i = 40 gives Init 4 and 4, the middle cell, and i = 80 gives 8
        // and 8.
        for (int i = 0; i < 81; ++i) {
            Board* cell = pool.GetObject<Board>("board/board", &field);
            match->m_ListBoard.push_back(cell);
            cell->Init(i % 9, i / 9, *match->m_CSD);
            cell->DefaultPanel(PanelType::Default_Full, -1, 0, "");
            cell->GenItem(ItemType::Normal, ColorType::Rnd, false, false);
        }
        engine->RunFrame();
        engine::Resources::SetRoot(previous);
    }

    ~AbilityField()
    {
        // Both calls act on static state that outlives this scene. A destructor's body runs before
        // its members go, so the engine still exists here.
        Board::Clear();
        Board::SpecialPanelDestory();
    }
};

// The target search a butterfly runs at launch: three times in one frame for two butterflies.
void BM_ButterflyTargetByMission(benchmark::State& state)
{
    AbilityField f;
    MissionInfo red;
    red.kind = MissionKind::Red;
    red.count = 20;
    f.missions->List_MsInfo_PC = {red};
    for (auto _ : state)
        benchmark::DoNotOptimize(f.ability->GetFlyTargetBoard(false));
}
BENCHMARK(BM_ButterflyTargetByMission);

// Without missions: every panel and then every piece is looked at.
void BM_ButterflyTargetFallback(benchmark::State& state)
{
    AbilityField f;
    f.missions->List_MsInfo_PC.clear();
    for (auto _ : state)
        benchmark::DoNotOptimize(f.ability->GetFlyTargetBoard(false));
}
BENCHMARK(BM_ButterflyTargetFallback);

// The eight rings of two rainbows from the middle of the field.
void BM_RingWavesOfTheWholeField(benchmark::State& state)
{
    AbilityField f;
    // Looked up once outside the loop, so only the ring search is timed.
    Board* centre = f.match->GetBoard(4, 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(AbilityManager::RingWaves(centre, 8));
}
BENCHMARK(BM_RingWavesOfTheWholeField);

} // namespace
