#include "bench/BenchStage.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/steps/MatchingStep.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>
#include <vector>

namespace {

// The game scene on a busy stage, at rest and ready for a move.
struct Scene : BenchStage {
    Scene()
        : BenchStage(11)
    {
        Start(BusyStage());
        match->SetMatchState(MatchState::Playing);
        RunToWait();
    }

    int RunToWait()
    {
        int frames = 0;
        do {
            engine->RunFrame();
            ++frames;
        } while ((match->m_StepType != StepType::Wait || match->isSwitching) && frames < 10000);
        return frames;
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
        auto [a, b] = FirstMatchingSwap(*scene.match);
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
