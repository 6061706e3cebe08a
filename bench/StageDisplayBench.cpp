#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"
#include "game/ui/UI_ThreeMatch.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/io/Resources.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

// Score captions now shown by the display.
int CaptionsInFlight(const UI_ThreeMatch& display)
{
    int shown = 0;
    const engine::Object* fx = display.m_objPanel;
    for (std::size_t i = 0; fx && i < fx->ChildCount(); ++i)
        if (fx->Child(i)->ActiveSelf() && fx->Child(i)->Name() == "ingame_score_text")
            ++shown;
    return shown;
}

// One frame of the stage screen as played: board, display and windows, with 10 score captions
// kept in flight (a new one starts as soon as one ends). Logic only; nothing is drawn.
void BM_StageScreenFrameWithCaptions(benchmark::State& state)
{
    const std::filesystem::path previous = engine::Resources::Root();
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine.SetBackend(&backend);
    engine.SetScreenSize(720, 1280);
    StageScene::Build(engine.CurrentScene(), 1);
    // Past the goals window: play has begun.
    for (int f = 0; f < 200; ++f)
        engine.RunFrame();
    UI_ThreeMatch* display = UI_ThreeMatch::Instance();
    MatchManager* match = MatchManager::Instance();
    if (!display || !match || match->m_ListBoard.empty()) {
        state.SkipWithError("the stage screen did not start");
        return;
    }
    int cell = 0;
    auto keepTen = [&] {
        for (int shown = CaptionsInFlight(*display); shown < 10; ++shown) {
            Board* board = match->m_ListBoard[static_cast<std::size_t>(cell++ % 81)];
            display->ScoreText(60, board->GetBoardPos(), static_cast<ColorType>(1 + cell % 6));
        }
    };
    for (auto _ : state) {
        keepTen();
        engine.RunFrame();
    }
    state.counters["captions"] = CaptionsInFlight(*display);
    engine::Resources::SetRoot(previous);
}

} // namespace

BENCHMARK(BM_StageScreenFrameWithCaptions)->Unit(benchmark::kMicrosecond);
