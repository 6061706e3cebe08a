#include "bench/BenchStage.h"

#include "game/board/Board.h"

#include <benchmark/benchmark.h>

namespace {

// A full field of random normal pieces in five colours.
Stage PlainStage()
{
    Stage stage;
    for (Pannels& cell : stage.panels)
        cell.listinfo = {{PanelType::Default_Full, -1, 0, std::nullopt}};
    stage.colors.assign(81, ColorType::Rnd);
    stage.appearColor = {true, true, true, true, true, false};
    stage.limit_Move = 20;
    return stage;
}

// A field of four cells in a square: no recolouring ever gives a move.
Stage SquareStage()
{
    Stage stage = PlainStage();
    for (int i = 0; i < 81; ++i)
        if (i != 30 && i != 31 && i != 39 && i != 40)
            stage.panels[static_cast<std::size_t>(i)].listinfo = {{PanelType::Default_Empty, 0, 0, std::nullopt}};
    return stage;
}

struct Scene : BenchStage {
    Scene()
        : BenchStage(7)
    {
    }
};

// A whole stage start: cells, panels, drop paths, starting pieces, match removal and move check.
void BM_StageStart(benchmark::State& state)
{
    Scene scene;
    const Stage stage = PlainStage();
    for (auto _ : state)
        scene.Start(stage);
}
BENCHMARK(BM_StageStart)->Unit(benchmark::kMicrosecond);

// The move search the waiting step runs on a filled board.
void BM_ShufflingCheck(benchmark::State& state)
{
    Scene scene;
    scene.Start(PlainStage());
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.match->ShufflingCheck());
}
BENCHMARK(BM_ShufflingCheck)->Unit(benchmark::kMicrosecond);

// The worst stage start: every one of the 999 recolour passes runs before the stage fails.
void BM_StageStartWithoutAnyMove(benchmark::State& state)
{
    Scene scene;
    const Stage stage = SquareStage();
    for (auto _ : state)
        scene.Start(stage);
}
BENCHMARK(BM_StageStartWithoutAnyMove)->Unit(benchmark::kMillisecond);

} // namespace
