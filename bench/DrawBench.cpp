/*
 * Measures the cost of putting a stage-sized picture on a 720 x 1280 off-screen target, and of
 * loading the atlases it needs. DrawScene builds the shared content: sprites for one camera,
 * labels for a second, and a particle burst. One benchmark renders the whole frame, one sets it
 * beside equivalent plain SDL calls, and one stops after gathering and sorting the draw commands.
 * The atlas benchmark needs no scene and works with a renderer alone.
 */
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
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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
        // About 1.127 pixels for each design unit; the atlas is rasterised at this scale so that
        // its sprites need no resizing when drawn.
        float scale = 1280.0f / 1136.0f;
        Atlas::Register(Atlas::LoadFolder(renderer->Handle(), "board", std::string(THREEMATCH_RES_DIR) + "/atlases/board", scale));

        Scene& scene = engine->CurrentScene();
        auto& boardCam = scene.CreateObject("BoardCamera");
        boardCam.GetTransform().SetPosition({0, 0, -10});
        auto& cam = boardCam.AddComponent<Camera>();
        // Half the view height: 11.36 units over 1280 pixels is about 112.7 pixels a unit, so the
        // 0.72 spacing of the pieces comes to about 81 pixels, the step used by the raw SDL
        // version.
        cam.SetOrthographicSize(5.68f);
        cam.SetCullingMask(1u);

        auto& uiCam = scene.CreateObject("UICamera");
        uiCam.GetTransform().SetPosition({0, 0, -10});
        auto& ui = uiCam.AddComponent<Camera>();
        ui.SetOrder(1);
        // Bit 5 stands for layer 5, which the root and the labels are put on below. The board
        // camera's mask has only bit 0, so neither camera draws the other's objects.
        ui.SetCullingMask(1u << 5);
        auto& root = scene.CreateObject("UIRoot");
        root.SetLayer(5);
        root.AddComponent<UIRoot>().SetCamera(&ui);

        for (int i = 0; i < 81; ++i) {
            auto& piece = scene.CreateObject("Piece");
            // Centred on the origin: i = 0 lands at (-2.88, -2.88) and i = 40 at (0, 0).
            piece.GetTransform().SetPosition({(i % 9 - 4) * 0.72f, (i / 9 - 4) * 0.72f, 0});
            piece.AddComponent<SpriteRenderer>().SetSprite("board", "item_0" + std::to_string(i % 6 + 1));
        }
        for (int i = 0; i < 30; ++i) {
            auto& label = scene.CreateObject("Label", &root);
            label.SetLayer(5);
            // Three columns and ten rows: i = 0 lands at (-200, -500) and i = 29 at (200, 400).
            label.GetTransform().SetLocalPosition({(i % 3 - 1) * 200.0f, (i / 3 - 5) * 100.0f, 0});
            auto& text = label.AddComponent<UILabel>();
            text.SetFontSize(28);
            text.SetText("Score " + std::to_string(1000 * i + 7));
        }
        auto& fx = scene.CreateObject("Particles");
        particles = &fx.AddComponent<ParticleSystem>();
        particles->SetSprite("board", "item_02");
        // A long life and one burst at time 0 keep the particle load from dwindling while the
        // benchmark runs.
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
        // The engine's objects go first, then the atlases. The renderer is a member and is
        // destroyed after this body, so the textures are released while the SDL renderer that owns
        // them still exists.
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

// The same content drawn by a bare SDL2 program: one copy per piece from its page, one
// pre-rendered texture per text line, the particles as one batch of quads; beside the engine's
// frame in the same run, so the ratio stands however busy the machine is.
void BM_DrawFullFrameVsRawSdl(benchmark::State& state)
{
    DrawScene scene;
    // One untimed frame, so that the first layout of the labels does not count against the engine.
    scene.renderer->RenderFrame(*scene.engine);
    SDL_Renderer* sdl = scene.renderer->Handle();
    const Sprite* piece[6];
    for (int k = 0; k < 6; ++k)
        piece[k] = Atlas::FindSprite("board", "item_0" + std::to_string(k + 1));
    TTF_Font* font = FontLibrary::Instance().Default()->At(28);
    std::vector<std::pair<SDL_Texture*, SDL_Rect>> lines;
    for (int i = 0; i < 30; ++i) {
        // The same strings as the engine's labels, at the same places in pixels: 200 units become
        // 225 and 100 become 112. The row term is subtracted because SDL's y grows downwards.
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, ("Score " + std::to_string(1000 * i + 7)).c_str(), {255, 255, 255, 255});
        lines.push_back({SDL_CreateTextureFromSurface(sdl, text), {260 + (i % 3 - 1) * 225, 600 - (i / 3 - 5) * 112, text->w, text->h}});
        SDL_FreeSurface(text);
    }
    std::vector<SDL_Vertex> sparks;
    std::vector<int> sparkIndices;
    const Sprite* spark = piece[1];
    const float tw = static_cast<float>(spark->texture->Width()), th = static_cast<float>(spark->texture->Height());
    for (int i = 0; i < 200; ++i) {
        // Fixed arithmetic instead of random numbers gives the same quads in every run: i = 10
        // lies at (370, 910) with size 20. Sizes run from 10 to 34 pixels, close to the 0.1 to 0.3
        // units of the engine's particles.
        float x = static_cast<float>((i * 37) % 700), y = static_cast<float>((i * 91) % 1260), size = 10.0f + static_cast<float>(i % 25);
        // SDL_RenderGeometry takes texture coordinates from 0 to 1, so the sprite's pixel
        // rectangle is divided by the size of its page.
        float u0 = spark->px / tw, v0 = spark->py / th, u1 = (spark->px + spark->pw) / tw, v1 = (spark->py + spark->ph) / th;
        // Taken before the four corners are added, so that it is the index of this quad's first
        // corner.
        int base = static_cast<int>(sparks.size());
        sparks.push_back({{x, y}, {255, 255, 255, 255}, {u0, v0}});
        sparks.push_back({{x + size, y}, {255, 255, 255, 255}, {u1, v0}});
        sparks.push_back({{x + size, y + size}, {255, 255, 255, 255}, {u1, v1}});
        sparks.push_back({{x, y + size}, {255, 255, 255, 255}, {u0, v1}});
        // Two triangles share corners 0 and 2. The second quad has base 4 and adds 4, 5, 6, 4, 6,
        // 7; the whole batch has 800 vertices and 1200 indices.
        for (int k : {0, 1, 2, 0, 2, 3})
            sparkIndices.push_back(base + k);
    }
    auto raw = [&] {
        SDL_SetRenderTarget(sdl, nullptr);
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < 81; ++i) {
            const Sprite* s = piece[i % 6];
            SDL_Rect src{s->px, s->py, s->pw, s->ph};
            // Half the sprite's size is taken off to centre it on its cell. Row 0 is centred at y
            // = 964, near the bottom, as in the engine's view where y grows upwards.
            SDL_Rect dst{360 + (i % 9 - 4) * 81 - s->pw / 2, 640 - (i / 9 - 4) * 81 - s->ph / 2, s->pw, s->ph};
            SDL_RenderCopy(sdl, s->texture->Handle(), &src, &dst);
        }
        for (auto& [texture, rect] : lines)
            SDL_RenderCopy(sdl, texture, nullptr, &rect);
        // The blend mode belongs to the texture, which the pieces can share, so it is put back
        // after the batch; otherwise later sprites from that page would be drawn additively too.
        SDL_SetTextureBlendMode(spark->texture->Handle(), SDL_BLENDMODE_ADD);
        SDL_RenderGeometry(sdl, spark->texture->Handle(), sparks.data(), static_cast<int>(sparks.size()), sparkIndices.data(),
                           static_cast<int>(sparkIndices.size()));
        SDL_SetTextureBlendMode(spark->texture->Handle(), SDL_BLENDMODE_BLEND);
        // SDL queues draw calls, so without a flush their cost could fall outside the measured
        // span.
        SDL_RenderFlush(sdl);
    };
    double engineSeconds = 0, rawSeconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        scene.renderer->RenderFrame(*scene.engine);
        // Charges the engine's queued drawing to the engine, before t1, instead of to the raw pass
        // that follows.
        SDL_RenderFlush(sdl);
        auto t1 = std::chrono::steady_clock::now();
        raw();
        auto t2 = std::chrono::steady_clock::now();
        engineSeconds += std::chrono::duration<double>(t1 - t0).count();
        rawSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    // Done while the scene, and with it the SDL renderer that made these textures, is still alive.
    for (auto& line : lines)
        SDL_DestroyTexture(line.first);
    const double n = static_cast<double>(state.iterations());
    // Average milliseconds per iteration: 0.5 s over 100 iterations gives 5. A ratio above 1 means
    // that the engine's frame took longer than the raw one.
    state.counters["engine_ms"] = engineSeconds * 1e3 / n;
    state.counters["raw_sdl_ms"] = rawSeconds * 1e3 / n;
    state.counters["ratio"] = rawSeconds > 0 ? engineSeconds / rawSeconds : 0;
}
BENCHMARK(BM_DrawFullFrameVsRawSdl)->Unit(benchmark::kMillisecond);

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

// Start-up cost: every atlas of the build for a 720 x 1280 window, rasterised and packed
// without a cache (0) or read back from a warm one (1).
void BM_RasteriseAtlases(benchmark::State& state)
{
    auto renderer = Renderer::CreateOffscreen(720, 1280);
    // An empty path stands for no cache, and the checks below rely on that.
    const std::filesystem::path cache =
        state.range(0) ? std::filesystem::temp_directory_path() / "threematch-bench-atlases" : std::filesystem::path();
    const std::string root = std::string(THREEMATCH_RES_DIR) + "/atlases";
    // Fills the cache outside the timed loop, asking for the same three atlases. The unload then
    // forces the first timed pass to load again instead of finding them in memory.
    if (!cache.empty()) {
        Atlas::LoadAll(renderer->Handle(), root, 1280.0f / 1136.0f, cache);
        for (const char* name : {"board", "effect", "background"})
            Atlas::Get(name);
        Atlas::UnloadAll();
    }
    size_t sprites = 0;
    for (auto _ : state) {
        Atlas::LoadAll(renderer->Handle(), root, 1280.0f / 1136.0f, cache);
        sprites = 0;
        for (const char* name : {"board", "effect", "background"})
            if (Atlas* a = Atlas::Get(name))
                sprites += a->SpriteNames().size();
        // Unloading is part of the measured time, and it makes each iteration start with nothing
        // loaded.
        Atlas::UnloadAll();
    }
    // The folder has a fixed name, so it is removed to leave no files behind for a later run.
    if (!cache.empty())
        std::filesystem::remove_all(cache);
    state.counters["sprites"] = static_cast<double>(sprites);
}
BENCHMARK(BM_RasteriseAtlases)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
