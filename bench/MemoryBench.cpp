#include "bench/GameProcess.h"
#include "bench/GameScene.h"

#include "game/core/GameManager.h"
#include "game/match/StageScene.h"
#include "game/services/ConsentForm.h"
#include "game/services/ServiceOverlay.h"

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
#include <filesystem>
#include <functional>
#include <string>

#include <unistd.h>

namespace {

// The game's resident memory in its window at 720 x 1280 (xvfb-run -a), phase by phase:
// the window alone, the title's first frame from a warm atlas cache, the end of the start-up
// (a new player is taken straight into stage 1 and its tutorial), a stage, the cascades of
// special pieces combined, the growth over rounds of map -> stage -> map, and the map at last
// (the screens are switched directly, so stage 1's tutorial layer is still shown over it).
// A run of the game itself fills the cache first (its peak is the cold start's), so nothing
// the cold start left behind counts here.
void BM_WindowMemory(benchmark::State& state)
{
    namespace fs = std::filesystem;
    // As the game's main does, before the window opens.
    engine::Memory::KeepLargeBlocksApart();
    const fs::path home = fs::temp_directory_path() / ("threematch-bench-memory-" + std::to_string(::getpid()));
    double highest = 0;
    // What a screen holds once shown: read after the game has sat on it a little longer than
    // the engine takes to hand freed memory back.
    std::function<void(int)> idle;
    auto mark = [&](const char* phase) {
        if (idle)
            idle(330);
        const double now = engine::Memory::ResidentMiB();
        state.counters[std::string("mem_") + phase + "_MiB"] = now;
        highest = std::max(highest, now);
    };
    for (auto _ : state) {
        fs::remove_all(home);
        fs::create_directories(home);
        const GameProcess cold = GameProcess::RunOneFrame(home, true);
        if (cold.seconds < 0) {
            state.SkipWithError("the game did not run; build it and set THREEMATCH_SECRETS (./run bench does)");
            break;
        }
        state.counters["cold_start_peak_MiB"] = cold.peakMiB;

        auto backend = GameScene::OpenWindow(home / "data");
        if (!backend) {
            state.SkipWithError("no display: run it under xvfb-run -a");
            break;
        }
        mark("window");
        engine::Renderer& renderer = backend->GetRenderer();
        const fs::path atlases = engine::Resources::Root() / "atlases";
        const fs::path cache = home / "threematch";
        const float scale = StageScene::SpriteScale(renderer.Height());
        // The title showed only some atlases; the rest are cached as the first stage would.
        for (const auto& folder : fs::directory_iterator(atlases))
            if (folder.is_directory())
                engine::Atlas::LoadFolder(renderer.Handle(), folder.path().filename().string(), folder.path().string(),
                                          scale, engine::Atlas::DefaultPageSize, cache);
        highest = 0;
        {
            engine::Engine engine;
            engine.SetBackend(backend.get());
            engine.SetScreenSize(renderer.Width(), renderer.Height());
            engine::Atlas::LoadAll(renderer.Handle(), atlases.string(), scale, cache);
            StageScene::Build(engine.CurrentScene());
            backend->Run(engine, 1);
            mark("title_first_frame");
            idle = [&](int frames) { backend->Run(engine, frames); };

            // The title's consent answered, the start-up runs on to the first stage.
            GameManager* game = nullptr;
            for (int i = 0; i < 1800; ++i) {
                backend->Run(engine, 1);
                if (ServiceOverlay* overlay = ServiceOverlay::Instance())
                    if (auto* form = overlay->GetObject().GetComponentInChildren<ConsentForm>(true); form && form->IsAsking())
                        form->Answer(false);
                game = GameManager::Instance();
                if (game && game->StartProcessDone())
                    break;
            }
            if (!game || !game->StartProcessDone()) {
                state.SkipWithError("the start-up did not finish");
                break;
            }
            mark("first_play");

            MatchManager* match = MatchManager::Instance();
            game->SetGameState(GAMESTATE::ThreeMatch);
            match->StartGame(1);
            mark("stage");

            const Stage heavy = GameScene::SpecialHeavyStage();
            auto atRest = [&] { return match->m_StepType == StepType::Wait && !match->isSwitching; };
            auto runUntilRest = [&] {
                for (int i = 0; i < 600 && !atRest(); ++i)
                    backend->Run(engine, 1);
            };
            for (int move = 0; move < 3; ++move) {
                match->StartGame(heavy);
                backend->Run(engine, 2);
                match->SetMatchState(MatchState::Playing);
                runUntilRest();
                auto [a, b] = GameScene::PickMove(*match);
                if (!a)
                    break;
                match->Switching(a, b);
                backend->Run(engine, 1);
                runUntilRest();
            }
            mark("cascades");

            // Whatever a screen change leaves behind shows as growth from the first round to the last.
            auto round = [&] {
                game->SetGameState(GAMESTATE::WorldMap);
                backend->Run(engine, 60);
                game->SetGameState(GAMESTATE::ThreeMatch);
                match->StartGame(1);
                backend->Run(engine, 60);
            };
            round();
            const double afterFirst = engine::Memory::ResidentMiB();
            for (int i = 0; i < 8; ++i)
                round();
            state.counters["screen_change_growth_MiB"] = engine::Memory::ResidentMiB() - afterFirst;
            game->SetGameState(GAMESTATE::WorldMap);
            mark("map_again");
            idle = nullptr;
        }
        state.counters["resident_MiB"] = highest;
        state.counters["peak_resident_MiB"] = engine::Memory::PeakResidentMiB();
        engine::Atlas::UnloadAll();
    }
    fs::remove_all(home);
}
BENCHMARK(BM_WindowMemory)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
