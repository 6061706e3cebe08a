#include "tools/player/ReferencePlayer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace {

// Whole plays of shipped stages by the reference player, headless, one process: each move
// tries every legal swap one move ahead. Items per second are stages played per second.
void BM_ReferencePlayerPlaysAStage(benchmark::State& state)
{
    ReferencePlayer::Options options;
    options.dataFolder = std::filesystem::temp_directory_path() / ("bench-player-" + std::to_string(getpid()));
    std::filesystem::create_directories(options.dataFolder);
    const int stage = static_cast<int>(state.range(0));
    std::uint32_t seed = 1;
    int cleared = 0;
    for (auto _ : state) {
        PlayResult r = ReferencePlayer::Play(stage, seed++, options);
        cleared += r.cleared;
        benchmark::DoNotOptimize(r.score);
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["cleared"] = benchmark::Counter(cleared, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(options.dataFolder);
}

} // namespace

// A plain stage, an obstacle stage and a belt stage. The look-ahead runs in forked copies,
// whose work this process's CPU time does not see, so the clock on the wall is the measure.
BENCHMARK(BM_ReferencePlayerPlaysAStage)->Arg(5)->Arg(81)->Arg(235)->Unit(benchmark::kMillisecond)->Iterations(4)->UseRealTime();
