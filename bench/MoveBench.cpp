#include "game/board/Board.h"
#include "game/board/BoardTemplateTypes.h"
#include "game/board/Item.h"
#include "game/board/ItemManager.h"
#include "game/board/PanelManager.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/ObjectPool.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"
#include "game/match/steps/MatchingStep.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A full field in five colours that spawns everywhere, with a goal no move finishes.
Stage BusyStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor = {true, true, true, true, true, false};
    stage.defaultSpawnLine.assign(9, true);
    stage.limit_Move = 1000000;
    stage.isOrderNMission = true;
    stage.missionInfo = {{MissionType::OrderN, MissionKind::Red, 1000000}};
    return stage;
}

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
        engine::Random::Seed(11);
        engine::Scene& scene = engine->CurrentScene();
        scene.CreateObject("Pool").AddComponent<ObjectPool>();
        scene.CreateObject("Panels").AddComponent<PanelManager>();
        scene.CreateObject("Items").AddComponent<ItemManager>();
        scene.CreateObject("Missions").AddComponent<MissionManager>();
        engine::Object& field = scene.CreateObject("Field");
        match = &scene.CreateObject("Match").AddComponent<MatchManager>();
        match->m_gameField = &field;
        engine->RunFrame();
        match->StartGame(BusyStage());
        engine->RunFrame();
        engine->RunFrame();
        match->SetMatchState(MatchState::Playing);
        RunToWait();
    }
    ~Scene() { engine::Resources::SetRoot(previous); }

    int RunToWait()
    {
        int frames = 0;
        do {
            engine->RunFrame();
            ++frames;
        } while ((match->m_StepType != StepType::Wait || match->isSwitching) && frames < 10000);
        return frames;
    }

    // The first swap in index order that the controller accepts.
    std::pair<Item*, Item*> AcceptedSwap()
    {
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x)
                for (auto [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
                    Board* a = match->GetBoard(x, y);
                    Board* b = match->GetBoard(x + dx, y + dy);
                    if (!a || !b || !a->IsNowItemSwitch() || !b->IsNowItemSwitch())
                        continue;
                    std::swap(a->m_item, b->m_item);
                    bool match3 = !a->FindMatchesAround().empty() || !b->FindMatchesAround().empty();
                    std::swap(a->m_item, b->m_item);
                    if (match3)
                        return {a->m_item, b->m_item};
                }
        return {nullptr, nullptr};
    }
};

// One move from the swap to the next wait, headless; also reports the frames and the
// game logic time of one frame.
void BM_MoveToRest(benchmark::State& state)
{
    Scene scene;
    long frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto [a, b] = scene.AcceptedSwap();
        if (!a) {
            state.SkipWithError("no move on the board");
            break;
        }
        auto start = std::chrono::steady_clock::now();
        scene.match->Switching(a, b);
        frames += scene.RunToWait();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["frames_per_move"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["us_per_frame"] = frames ? seconds * 1e6 / static_cast<double>(frames) : 0;
}
BENCHMARK(BM_MoveToRest)->Unit(benchmark::kMillisecond);

// Match detection over all 81 cells flagged, on a board where nothing matches (every pass
// examines every cell).
void BM_MatchDetection81(benchmark::State& state)
{
    Scene scene;
    for (Board* b : scene.match->m_ListBoard)
        b->GenItem(ItemType::Normal, (b->X + b->Y) % 2 ? ColorType::GREEN : ColorType::BLUE, false, false);
    auto* step = dynamic_cast<MatchingStep*>(scene.match->m_DicStep[StepType::Matching].get());
    for (auto _ : state) {
        for (Board* b : scene.match->m_ListBoard)
            b->IsMatchingCheck = true;
        step->CheckMatchCondition(scene.match->m_ListBoard);
    }
}
BENCHMARK(BM_MatchDetection81)->Unit(benchmark::kMicrosecond);

} // namespace
