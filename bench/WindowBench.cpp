#include "bench/AllocationCounter.h"
#include "bench/GameScene.h"

#include "game/match/StageScene.h"
#include "game/services/ConsentForm.h"
#include "game/services/ServiceOverlay.h"
#include "game/ui/WindowManager.h"

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Memory.h"
#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A stage without tutorial pages: the idle figure is the plain board.
constexpr int kIdleStage = 2;

double Since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Resident memory now and at its peak, in MiB, from the kernel's view of this process.
std::pair<double, double> ResidentMiB()
{
    std::ifstream status("/proc/self/status");
    double now = 0, peak = 0;
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0)
            now = std::stod(line.substr(6)) / 1024.0;
        else if (line.rfind("VmHWM:", 0) == 0)
            peak = std::stod(line.substr(6)) / 1024.0;
    }
    return {now, peak};
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// The game's window at 720 x 1280 under a real display (xvfb-run -a): start-up by phase (the
// window, then everything up to the first shown frame) with a cold and a warm atlas cache, then frames at the game's own 60 per second on an idle board
// and during the cascades of special pieces combined. Prints the 99th percentile of frame
// intervals, resident memory and allocations per idle frame.
void BM_WindowFrames(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path cache = fs::temp_directory_path() / ("threematch-bench-cache-" + std::to_string(::getpid()));
    // As the game's main does, before the window opens.
    engine::Memory::KeepLargeBlocksApart();
    for (auto _ : state) {
        fs::remove_all(cache);
        auto start = Clock::now();
        auto backend = GameScene::OpenWindow(cache / "data");
        if (!backend) {
            state.SkipWithError("no display: run it under xvfb-run -a");
            return;
        }
        const double window = Since(start);
        engine::Renderer& renderer = backend->GetRenderer();
        const std::string atlases = (engine::Resources::Root() / "atlases").string();
        const float scale = StageScene::SpriteScale(renderer.Height());
        // The first start finds the cache empty, the second finds it warm; each runs up to its
        // first shown frame.
        auto firstFrame = [&](engine::Engine& engine, int stage) {
            auto t = Clock::now();
            engine.SetBackend(backend.get());
            engine.SetScreenSize(renderer.Width(), renderer.Height());
            engine::Atlas::LoadAll(renderer.Handle(), atlases, scale, cache);
            StageScene::Build(engine.CurrentScene(), stage);
            backend->Run(engine, 1);
            return Since(t);
        };
        double cold = 0;
        {
            engine::Engine engine;
            cold = firstFrame(engine, 0);
        }
        engine::Atlas::UnloadAll();

        double warm = 0, idleP99 = 0, cascadeP99 = 0, idleAllocations = 0;
        {
            engine::Engine engine;
            // The stage the game is asked for on its command line, as a new player gets it:
            // the advertisements' consent is answered on the title, then the stage comes up.
            warm = firstFrame(engine, kIdleStage);
            MatchManager* match = MatchManager::Instance();
            bool answered = false;
            auto playing = [&] {
                return match->m_CSD && match->m_StageIndex == kIdleStage && match->m_MatchState == MatchState::Playing &&
                       match->m_StepType == StepType::Wait;
            };
            for (int i = 0; i < 1800 && !playing(); ++i) {
                backend->Run(engine, 1);
                if (ServiceOverlay* overlay = ServiceOverlay::Instance())
                    if (auto* form = overlay->GetObject().GetComponentInChildren<ConsentForm>(true); form && form->IsAsking()) {
                        form->Answer(false);
                        answered = true;
                    }
            }
            state.counters["consent_answered"] = answered ? 1 : 0;
            if (!playing()) {
                state.SkipWithError("the stage did not start after the consent");
                return;
            }

            std::vector<double> intervals;
            intervals.reserve(600); // the bench's own figures stay out of the count
            auto frames = [&](int count, auto&& until) {
                intervals.clear();
                auto last = Clock::now();
                for (int i = 0; i < count && !until(); ++i) {
                    backend->Run(engine, 1);
                    auto now = Clock::now();
                    intervals.push_back(std::chrono::duration<double>(now - last).count());
                    last = now;
                }
            };
            // Past the first hint, as the headless count: what an idle board does while it waits.
            frames(600, [] { return false; });
            const std::uint64_t before = AllocationCounter::Count();
            frames(300, [] { return false; });
            idleAllocations = static_cast<double>(AllocationCounter::Count() - before) / 300.0;
            idleP99 = Percentile(intervals, 0.99);

            std::vector<double> cascade;
            const Stage heavy = GameScene::SpecialHeavyStage();
            for (int move = 0; move < 3; ++move) {
                // As a player plays it: the goals come up and go, the game starts play, the board settles.
                match->StartGame(heavy);
                auto atRest = [&] { return match->m_StepType == StepType::Wait && !match->isSwitching; };
                WindowManager* windows = WindowManager::Instance();
                frames(900, [&] {
                    return match->m_MatchState == MatchState::Playing && atRest() &&
                           !(windows && windows->IsActive(WindowIds::mission_window));
                });
                auto [a, b] = GameScene::PickMove(*match);
                if (!a)
                    break;
                match->Switching(a, b);
                backend->Run(engine, 1);
                frames(600, atRest);
                cascade.insert(cascade.end(), intervals.begin(), intervals.end());
            }
            cascadeP99 = Percentile(cascade, 0.99);
        }
        engine::Atlas::UnloadAll();
        auto [rss, peak] = ResidentMiB();
        state.counters["start_window_ms"] = window * 1e3;
        state.counters["start_first_frame_cold_ms"] = cold * 1e3;
        state.counters["start_first_frame_warm_ms"] = warm * 1e3;
        state.counters["start_cold_total_ms"] = (window + cold) * 1e3;
        state.counters["start_warm_total_ms"] = (window + warm) * 1e3;
        state.counters["idle_p99_frame_ms"] = idleP99 * 1e3;
        state.counters["cascade_p99_frame_ms"] = cascadeP99 * 1e3;
        state.counters["idle_allocations_per_frame"] = idleAllocations;
        state.counters["resident_MiB"] = rss;
        state.counters["peak_resident_MiB"] = peak;
    }
    fs::remove_all(cache);
}
BENCHMARK(BM_WindowFrames)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
