/*
 * Times an engine frame over many objects that each carry a Busy component, which combines a frame
 * callback, a coroutine task and a tween. The task and the tween are started from OnBegin and
 * never finish, so the load stays alike from frame to frame.
 */
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/task/Task.h"
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <string>

using namespace engine;

namespace {

// A little per-frame work, one looping task and one endless tween per object.
class Busy : public Component {
public:
    int frames = 0;
    int ticks = 0;

protected:
    void OnFrame() override { ++frames; }
    void OnBegin() override
    {
        StartTask(Loop());
        Tweens::LocalMove(GetTransform(), {1, 1, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo);
    }

private:
    Task Loop()
    {
        for (;;) {
            co_await WaitFrame{};
            ++ticks;
            // Every seventh tick also waits on time, so the scheduler handles both kinds of wait
            // and the tasks do not resume in every frame.
            if (ticks % 7 == 0) co_await WaitSeconds{0.05f};
        }
    }
};

void BM_Frame(benchmark::State& state)
{
    HeadlessBackend backend;
    Engine engine;
    engine.SetBackend(&backend);
    const int count = static_cast<int>(state.range(0));
    Object& root = engine.CurrentScene().CreateObject("root");
    for (int i = 0; i < count; ++i) {
        Object& o = engine.CurrentScene().CreateObject("o" + std::to_string(i), &root);
        o.AddComponent<Busy>();
    }
    // An untimed first frame keeps one-off start work out of the loop.
    engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.SetItemsProcessed(state.iterations() * count);
}

} // namespace

BENCHMARK(BM_Frame)->Arg(500)->Unit(benchmark::kMicrosecond);
