#include "bench/GameProcess.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

namespace {

// The game from process start to its first frame and out again, with an empty atlas cache
// and then with the one that first run left, and the game process's peak resident memory in
// each. In the window when a display is there (xvfb-run -a), else off screen.
void BM_ProcessStartUp(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const bool window = std::getenv("DISPLAY") != nullptr;
    const fs::path home = fs::temp_directory_path() / ("threematch-bench-start-" + std::to_string(::getpid()));
    GameProcess cold, warm;
    for (auto _ : state) {
        fs::remove_all(home);
        fs::create_directories(home);
        cold = GameProcess::RunOneFrame(home, window);
        warm = GameProcess::RunOneFrame(home, window);
        if (cold.seconds < 0 || warm.seconds < 0) {
            state.SkipWithError("the game did not run; build it and set THREEMATCH_SECRETS (./run bench does)");
            break;
        }
    }
    fs::remove_all(home);
    state.counters["cold_ms"] = cold.seconds * 1e3;
    state.counters["warm_ms"] = warm.seconds * 1e3;
    state.counters["cold_peak_resident_MiB"] = cold.peakMiB;
    state.counters["warm_peak_resident_MiB"] = warm.peakMiB;
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_ProcessStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
