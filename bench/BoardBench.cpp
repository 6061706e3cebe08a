/*
 * Times the work that board cells do on a heavily covered field: rebuilding all of them as a stage
 * start does, and answering the state questions of the fall and match steps. Field creates the
 * scene and takes 81 cells from the pool once; Build then resets and refills those same cells as
 * often as it is called. The stage must be stored in the controller before Build, which reads it
 * from there.
 */
#include "game/board/Board.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// A late stage: floor, wafer and an ice cage on every cell, a piece in each.
Stage CoveredStage()
{
    Stage s;
    s.appearColor.assign(6, true);
    s.colors.assign(81, ColorType::Rnd);
    // The entries are listed floor first, then wafer, then cage, and Build creates the panels of a
    // cell in this order.
    for (Pannels& cell : s.panels)
        cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}, {PanelType::Wafer_floor, 2, 0, std::nullopt},
            {PanelType::Ice_Cage, 1, 0, std::nullopt}};
    s.CreateGravity();
    return s;
}

// The 81 cells of a game scene with the pool, the registry and the factory.
struct Field {
    // Outlives the engine, which keeps a pointer to it, because members are destroyed in reverse
    // order.
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine;
    MatchManager* match = nullptr;

    Field()
    {
        engine = std::make_unique<engine::Engine>();
        engine->SetBackend(&backend);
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
        // The cells are only fetched here; Build gives them their positions, panels and pieces.
        for (int i = 0; i < 81; ++i)
            match->m_ListBoard.push_back(pool.GetObject<Board>("board/board", &field));
        match->m_CSD = CoveredStage();
        match->m_AppearColor = {ColorType::RED, ColorType::YELLOW, ColorType::GREEN, ColorType::BLUE,
            ColorType::PURPLE, ColorType::ORANGE};
        Build();
        engine::Resources::SetRoot(previous);
    }

    ~Field()
    {
        // Static board state is emptied while the engine and its cells still exist, so the next
        // benchmark's field does not start with leftovers.
        Board::Clear();
        Board::SpecialPanelDestory();
    }

    void Build()
    {
        // Every cell is initialised before the first panel is made. The static state is cleared
        // between the two passes, so the clearing cannot drop anything that this build's own
        // panels add to it.
        const Stage& stage = *match->m_CSD;
        for (int i = 0; i < 81; ++i)
            match->m_ListBoard[i]->Init(i % 9, i / 9, stage);
        Board::Clear();
        Board::SpecialPanelDestory();
        for (int i = 0; i < 81; ++i) {
            Board* cell = match->m_ListBoard[i];
            for (const PanelData& data : stage.panels[i].listinfo) {
                // The base panel has its own call and the others go through GenPanel. With
                // CoveredStage that makes 81 DefaultPanel and 162 GenPanel calls for each Build.
                if (data.paneltype == PanelType::Default_Full)
                    cell->DefaultPanel(data.paneltype, data.defence, data.value, "");
                else
                    cell->GenPanel(data.paneltype, data.defence, data.value, "");
            }
            cell->GenItem(ItemType::Normal, ColorType::Rnd, false, false);
        }
    }
};

// What every stage start does to the cells: re-initialise, rebuild the stacks, place pieces.
void BM_BuildStageCells(benchmark::State& state)
{
    // The constructor has already built the field once, so the loop times rebuilding cells that
    // are in use, not filling new ones.
    Field field;
    for (auto _ : state) {
        field.Build();
        // The frame after a stage start lets the finished and killed tweens go.
        field.engine->RunFrame();
    }
}
BENCHMARK(BM_BuildStageCells)->Unit(benchmark::kMicrosecond);

// The cell questions the fall and match steps ask of every cell, every frame.
void BM_CellQueriesOverTheField(benchmark::State& state)
{
    Field field;
    for (auto _ : state) {
        // Seven questions for each of 81 cells make 567 calls an iteration. Their answers are
        // summed and handed to DoNotOptimize so that the compiler cannot drop the calls.
        int n = 0;
        for (Board* b : field.match->m_ListBoard) {
            n += b->IsNowItemDrop() + b->IsCondItemDrop() + b->IsPanelFixed() + b->IsNowItemBrust() +
                b->IsNowMatchSwitch() + b->IsNowItemEmpty();
            n += static_cast<int>(b->DropReference().size());
        }
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_CellQueriesOverTheField);

} // namespace
