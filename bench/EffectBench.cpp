/*
 * Times spawning piece effects together with the engine frame that advances them. The scene holds
 * what the effects are set up with here, a pool and a match controller with its field, and runs
 * one frame before the loop. Earlier effects are still playing when new ones are added, so the
 * cost settles as the pool starts to reuse them.
 */
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/core/CoreTemplateTypes.h"
#include "game/core/ObjectPool.h"
#include "game/match/MatchManager.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderTypes.h"

#include <benchmark/benchmark.h>

namespace {

// A busy cascade: every frame a row of pieces bursts, and the pooled bursts of earlier
// frames play out and return.
void BM_PieceBursts(benchmark::State& state)
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::RenderTypes::Register();
    RegisterCoreTemplateTypes();
    RegisterEffectTemplateTypes();
    engine::HeadlessBackend backend;
    engine::Engine engine;
    engine.SetBackend(&backend);
    engine.CurrentScene().CreateObject("Pool").AddComponent<ObjectPool>();
    engine::Object& field = engine.CurrentScene().CreateObject("Field");
    engine.CurrentScene().CreateObject("Match").AddComponent<MatchManager>().m_gameField = &field;
    EffectManager& effects = engine.CurrentScene().CreateObject("Effects").AddComponent<EffectManager>();
    engine.RunFrame();
    const int perFrame = static_cast<int>(state.range(0));
    int colour = 0;
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) {
            // The colour carries over between frames, cycling through the values 1 to 6. With nine
            // effects a frame, the first frame ends on 3 and the second starts with 4.
            effects.PieceEffect({0.72f * i, 0, 0}, static_cast<ColorType>(1 + colour));
            colour = (colour + 1) % 6;
        }
        engine.RunFrame();
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
}

} // namespace

BENCHMARK(BM_PieceBursts)->Arg(9)->Unit(benchmark::kMicrosecond);
