#include "bench/AllocationCounter.h"
#include "bench/GameScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <optional>

namespace {

// Moves from the swap to rest on a shipped stage, headless and undrawn, as fast as they go;
// the stage starts again (untimed) when it ends.
void BM_MovesPerSecond(benchmark::State& state)
{
    GameScene scene(static_cast<int>(state.range(0)), false);
    const Stage stage = *scene.match->m_CSD;
    long moves = 0, frames = 0;
    double seconds = 0;
    for (auto _ : state) {
        if (!scene.AtRest()) {
            state.PauseTiming();
            scene.Restart(stage);
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        int f = scene.Move();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (f < 0) {
            state.SkipWithError("no move on the board");
            break;
        }
        frames += f;
        ++moves;
    }
    state.counters["moves_per_s"] = seconds > 0 ? moves / seconds : 0;
    state.counters["frames_per_move"] = moves ? static_cast<double>(frames) / moves : 0;
}
BENCHMARK(BM_MovesPerSecond)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);

// Two special pieces combined on a field where two of every three pieces are special: the
// heaviest chains the board makes. Reports moves per second (0), or the slowest logic frame
// in this thread's time (1: timing every frame slows the moves down a little).
void BM_SpecialHeavyMove(benchmark::State& state)
{
    const Stage stage = GameScene::SpecialHeavyStage();
    GameScene scene(stage, false);
    scene.timeFrames = state.range(0) != 0;
    long moves = 0, frames = 0;
    double seconds = 0, slowest = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Restart(stage);
        scene.slowestFrame = 0;
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        int f = scene.Move();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        slowest = std::max(slowest, scene.slowestFrame);
        if (f < 0) {
            state.SkipWithError("no move on the board");
            break;
        }
        frames += f;
        ++moves;
    }
    state.counters["moves_per_s"] = seconds > 0 ? moves / seconds : 0;
    state.counters["frames_per_move"] = moves ? static_cast<double>(frames) / moves : 0;
    if (scene.timeFrames)
        state.counters["slowest_frame_cpu_ms"] = slowest * 1e3;
}
BENCHMARK(BM_SpecialHeavyMove)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Allocations of one frame on a board at rest: headless (0) and drawn off screen (1).
void BM_IdleFrameAllocations(benchmark::State& state)
{
    GameScene scene(1, state.range(0) != 0);
    // Past the first hint and gravity arrows: what an idle board does for as long as it waits.
    for (int i = 0; i < 600; ++i)
        scene.engine->RunFrame();
    std::uint64_t frames = 0;
    const std::uint64_t before = AllocationCounter::Count();
    for (auto _ : state) {
        scene.engine->RunFrame();
        ++frames;
    }
    state.counters["allocations_per_frame"] = static_cast<double>(AllocationCounter::Count() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_IdleFrameAllocations)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
