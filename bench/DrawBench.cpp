#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// A stage-sized frame: 81 pieces, 30 labels and 200 particles, drawn off screen
// at 720 x 1280 with the software renderer.
struct DrawScene {
    HeadlessBackend backend;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Renderer> renderer;
    ParticleSystem* particles = nullptr;

    DrawScene()
    {
        engine = std::make_unique<Engine>();
        engine->SetBackend(&backend);
        engine->SetScreenSize(720, 1280);
        renderer = Renderer::CreateOffscreen(720, 1280);
        float scale = 1280.0f / 1136.0f;
        Atlas::Register(Atlas::LoadFolder(renderer->Handle(), "board", std::string(THREEMATCH_RES_DIR) + "/atlases/board", scale));

        Scene& scene = engine->CurrentScene();
        auto& boardCam = scene.CreateObject("BoardCamera");
        boardCam.GetTransform().SetPosition({0, 0, -10});
        auto& cam = boardCam.AddComponent<Camera>();
        cam.SetOrthographicSize(5.68f);
        cam.SetCullingMask(1u);

        auto& uiCam = scene.CreateObject("UICamera");
        uiCam.GetTransform().SetPosition({0, 0, -10});
        auto& ui = uiCam.AddComponent<Camera>();
        ui.SetOrder(1);
        ui.SetCullingMask(1u << 5);
        auto& root = scene.CreateObject("UIRoot");
        root.SetLayer(5);
        root.AddComponent<UIRoot>().SetCamera(&ui);

        for (int i = 0; i < 81; ++i) {
            auto& piece = scene.CreateObject("Piece");
            piece.GetTransform().SetPosition({(i % 9 - 4) * 0.72f, (i / 9 - 4) * 0.72f, 0});
            piece.AddComponent<SpriteRenderer>().SetSprite("board", "item_0" + std::to_string(i % 6 + 1));
        }
        for (int i = 0; i < 30; ++i) {
            auto& label = scene.CreateObject("Label", &root);
            label.SetLayer(5);
            label.GetTransform().SetLocalPosition({(i % 3 - 1) * 200.0f, (i / 3 - 5) * 100.0f, 0});
            auto& text = label.AddComponent<UILabel>();
            text.SetFontSize(28);
            text.SetText("Score " + std::to_string(1000 * i + 7));
        }
        auto& fx = scene.CreateObject("Particles");
        particles = &fx.AddComponent<ParticleSystem>();
        particles->SetSprite("board", "item_02");
        particles->startLifetime = {100.0f};
        particles->startSpeed = {0.2f, 1.0f};
        particles->startSize = {0.1f, 0.3f};
        particles->bursts = {{0, 200}};
        particles->duration = 1000.0f;
        particles->SetBlend(BlendMode::Additive);
        particles->Play();
    }

    ~DrawScene()
    {
        engine.reset();
        Atlas::UnloadAll();
    }
};

void BM_DrawFullFrame(benchmark::State& state)
{
    DrawScene scene;
    for (auto _ : state)
        scene.renderer->RenderFrame(*scene.engine);
    state.counters["particles"] = scene.particles->ParticleCount();
}
BENCHMARK(BM_DrawFullFrame)->Unit(benchmark::kMillisecond);

// The same frame without the rasteriser: gathering, sorting and batching only.
void BM_GatherAndSortFrame(benchmark::State& state)
{
    DrawScene scene;
    scene.renderer->RenderFrame(*scene.engine); // labels lay out their text once
    DrawList list;
    for (auto _ : state) {
        Renderer::Gather(*scene.engine, list);
        list.Sort();
        benchmark::DoNotOptimize(list.Commands().data());
    }
    state.counters["commands"] = static_cast<double>(list.Commands().size());
}
BENCHMARK(BM_GatherAndSortFrame)->Unit(benchmark::kMicrosecond);

// Start-up cost: every atlas of the build rasterised and packed for a 720 x 1280 window.
void BM_RasteriseAtlases(benchmark::State& state)
{
    auto renderer = Renderer::CreateOffscreen(720, 1280);
    size_t sprites = 0;
    for (auto _ : state) {
        Atlas::LoadAll(renderer->Handle(), std::string(THREEMATCH_RES_DIR) + "/atlases", 1280.0f / 1136.0f);
        sprites = 0;
        for (const char* name : {"board", "effect", "background"})
            if (Atlas* a = Atlas::Get(name))
                sprites += a->SpriteNames().size();
        Atlas::UnloadAll();
    }
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_RasteriseAtlases)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
