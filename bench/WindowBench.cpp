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

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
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

// CPU seconds of every thread of this process (the rasteriser's too), and of this one.
double ProcessCpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double ThreadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<size_t>(p * static_cast<double>(values.size())))];
}

// The stage the game is asked for on its command line, as a new player gets it: the
// advertisements' consent is answered on the title, then the stage comes up. The match once it
// waits for a move; none when it never does.
MatchManager* PlayStage(engine::SdlBackend& backend, engine::Engine& engine, int stage, bool& answered)
{
    MatchManager* match = MatchManager::Instance();
    auto playing = [&] {
        return match->m_CSD && match->m_StageIndex == stage && match->m_MatchState == MatchState::Playing &&
               match->m_StepType == StepType::Wait;
    };
    answered = false;
    for (int i = 0; i < 1800 && !playing(); ++i) {
        backend.Run(engine, 1);
        if (ServiceOverlay* overlay = ServiceOverlay::Instance())
            if (auto* form = overlay->GetObject().GetComponentInChildren<ConsentForm>(true); form && form->IsAsking()) {
                form->Answer(false);
                answered = true;
            }
    }
    return playing() ? match : nullptr;
}

// Starts the special-heavy board as a player gets it (the goals come up and go, play starts,
// the board settles) and makes its move; false when there is none.
bool StartCascade(engine::SdlBackend& backend, engine::Engine& engine, MatchManager& match,
                  const std::function<void(int, const std::function<bool()>&)>& frames)
{
    match.StartGame(GameScene::SpecialHeavyStage());
    WindowManager* windows = WindowManager::Instance();
    frames(900, [&] {
        return match.m_MatchState == MatchState::Playing && match.m_StepType == StepType::Wait && !match.isSwitching &&
               !(windows && windows->IsActive(WindowIds::mission_window));
    });
    auto [a, b] = GameScene::PickMove(match);
    if (!a)
        return false;
    match.Switching(a, b);
    backend.Run(engine, 1);
    return true;
}

// The game's window at 720 x 1280 under a real display (xvfb-run -a): start-up by phase (the
// window, then everything up to the first shown frame) with a cold and a warm atlas cache, then frames at the game's own 60 per second on an idle board
// and during the cascades of special pieces combined. Prints the 99th percentile of frame
// intervals, CPU a frame (of every thread, and of the game's own), resident memory and
// allocations per idle frame.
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

        double warm = 0, idleP99 = 0, cascadeP99 = 0, idleAllocations = 0, idleCpu = 0;
        double cascadeCpu = 0, cascadeMainCpu = 0;
        {
            engine::Engine engine;
            warm = firstFrame(engine, kIdleStage);
            bool answered = false;
            MatchManager* match = PlayStage(*backend, engine, kIdleStage, answered);
            state.counters["consent_answered"] = answered ? 1 : 0;
            if (!match) {
                state.SkipWithError("the stage did not start after the consent");
                return;
            }

            std::vector<double> intervals;
            intervals.reserve(600); // the bench's own figures stay out of the count
            double cpu = 0, mainCpu = 0; // of the last frames run
            auto frames = [&](int count, const std::function<bool()>& until) {
                intervals.clear();
                const double cpuBefore = ProcessCpu(), mainBefore = ThreadCpu();
                auto last = Clock::now();
                for (int i = 0; i < count && !until(); ++i) {
                    backend->Run(engine, 1);
                    auto now = Clock::now();
                    intervals.push_back(std::chrono::duration<double>(now - last).count());
                    last = now;
                }
                cpu = ProcessCpu() - cpuBefore;
                mainCpu = ThreadCpu() - mainBefore;
            };
            // Past the first hint, as the headless count: what an idle board does while it waits.
            frames(600, [] { return false; });
            const std::uint64_t before = AllocationCounter::Count();
            frames(300, [] { return false; });
            idleAllocations = static_cast<double>(AllocationCounter::Count() - before) / 300.0;
            idleP99 = Percentile(intervals, 0.99);
            idleCpu = cpu / static_cast<double>(intervals.size());

            std::vector<double> cascade;
            for (int move = 0; move < 3; ++move) {
                if (!StartCascade(*backend, engine, *match, frames))
                    break;
                frames(600, [&] { return match->m_StepType == StepType::Wait && !match->isSwitching; });
                cascade.insert(cascade.end(), intervals.begin(), intervals.end());
                cascadeCpu += cpu;
                cascadeMainCpu += mainCpu;
            }
            cascadeP99 = Percentile(cascade, 0.99);
            if (!cascade.empty()) {
                cascadeCpu /= static_cast<double>(cascade.size());
                cascadeMainCpu /= static_cast<double>(cascade.size());
            }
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
        state.counters["idle_cpu_ms_per_frame"] = idleCpu * 1e3;
        state.counters["cascade_cpu_ms_per_frame"] = cascadeCpu * 1e3;
        state.counters["cascade_main_thread_cpu_ms_per_frame"] = cascadeMainCpu * 1e3;
        state.counters["resident_MiB"] = rss;
        state.counters["peak_resident_MiB"] = peak;
    }
    fs::remove_all(cache);
}
BENCHMARK(BM_WindowFrames)->Iterations(1)->Unit(benchmark::kSecond);

// One frame of a cascade of special pieces, a given number of frames after the move, drawn again
// and again in the window with the game held still: the CPU one such frame costs, of every
// thread (the rasteriser's too) and of the game's own, steadier than the running figures.
void BM_WindowCascadeDraw(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path cache = fs::temp_directory_path() /
                           ("threematch-bench-cache-" + std::to_string(::getpid()) + "-" + std::to_string(state.range(0)));
    fs::remove_all(cache);
    {
        auto backend = GameScene::OpenWindow(cache / "data");
        if (!backend) {
            state.SkipWithError("no display: run it under xvfb-run -a");
            return;
        }
        engine::Renderer& renderer = backend->GetRenderer();
        engine::Engine engine;
        engine.SetBackend(backend.get());
        engine.SetScreenSize(renderer.Width(), renderer.Height());
        engine::Atlas::LoadAll(renderer.Handle(), (engine::Resources::Root() / "atlases").string(),
                               StageScene::SpriteScale(renderer.Height()), cache);
        StageScene::Build(engine.CurrentScene(), kIdleStage);
        bool answered = false;
        MatchManager* match = PlayStage(*backend, engine, kIdleStage, answered);
        auto run = [&](int count, const std::function<bool()>& until) {
            for (int i = 0; i < count && !until(); ++i)
                backend->Run(engine, 1);
        };
        if (!match || !StartCascade(*backend, engine, *match, run)) {
            state.SkipWithError("no cascade on the special-heavy board");
            return;
        }
        run(static_cast<int>(state.range(0)), [] { return false; });
        double cpu = 0, mainCpu = 0;
        int drawn = 0;
        for (auto _ : state) {
            const double before = ProcessCpu(), mainBefore = ThreadCpu();
            renderer.RenderFrame(engine);
            renderer.Present();
            cpu += ProcessCpu() - before;
            mainCpu += ThreadCpu() - mainBefore;
            ++drawn;
        }
        state.counters["cpu_ms_per_frame"] = cpu / drawn * 1e3;
        state.counters["main_thread_cpu_ms_per_frame"] = mainCpu / drawn * 1e3;
        state.counters["batches_per_frame"] = renderer.Batches();
        // The same frame without the renderer's shortcuts must come out the same.
        auto read = [&] {
            renderer.RenderFrame(engine);
            SDL_Surface* frame = renderer.ReadFrame();
            std::vector<std::uint8_t> pixels;
            if (frame) {
                const auto* bytes = static_cast<const std::uint8_t*>(frame->pixels);
                pixels.assign(bytes, bytes + static_cast<size_t>(frame->pitch) * static_cast<size_t>(frame->h));
                SDL_FreeSurface(frame);
            }
            return pixels;
        };
        const auto with = read();
        renderer.SetShortcuts(false);
        state.counters["batches_per_frame_without_shortcuts"] = (read(), renderer.Batches());
        const auto without = read();
        renderer.SetShortcuts(true);
        size_t differing = with.size() == without.size() ? 0 : with.size();
        for (size_t i = 0; i < with.size() && i < without.size(); ++i)
            differing += with[i] != without[i];
        state.counters["bytes_differing_without_shortcuts"] = static_cast<double>(differing);
    }
    engine::Atlas::UnloadAll();
    fs::remove_all(cache);
}
BENCHMARK(BM_WindowCascadeDraw)->Arg(15)->Arg(45)->Iterations(120)->Unit(benchmark::kMillisecond);

} // namespace
