/*
 * Times one steady frame, engine logic plus off-screen drawing, for an interface whose button
 * count is the benchmark's argument. The whole object tree is built once, before the timed loop,
 * and doesn't change afterwards. The camera draws it through a layer that the root hands down to
 * its children.
 */
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace engine;

namespace {

// A world-map sized interface: 60 rows of stage buttons (a sliced back, a sprite and a number
// label each) under a clipped panel, drawn off screen at 720 x 1280.
void BM_InterfaceFrame(benchmark::State& state)
{
    // Declared before the engine, which is given its address, so that it is destroyed after it.
    HeadlessBackend backend;
    auto engine = std::make_unique<Engine>();
    engine->SetBackend(&backend);
    engine->SetScreenSize(720, 1280);
    auto renderer = Renderer::CreateOffscreen(720, 1280);
    Scene& scene = engine->CurrentScene();
    Object& cameraObject = scene.CreateObject("ui camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.SetOrthographicSize(1);
    // Bit 5 alone: must agree with the layer set on the root below.
    camera.SetCullingMask(1u << 5);
    Object& root = scene.CreateObject("root");
    UIRoot& uiRoot = root.AddComponent<UIRoot>();
    uiRoot.SetCamera(&camera);
    // Needs the root first, whose pixels per unit set the atlas scale.
    Atlas::Register(Atlas::LoadFolder(renderer->Handle(), "uitest", THREEMATCH_TEST_DATA "/ui-atlas", uiRoot.PixelsPerUnit()));

    Object& list = scene.CreateObject("list", &root);
    UIPanel& panel = list.AddComponent<UIPanel>();
    panel.SetClipping(true);
    panel.SetClipRegion({0, 0, 640, 900});
    const int buttons = static_cast<int>(state.range(0));
    for (int i = 0; i < buttons; ++i) {
        Object& b = scene.CreateObject("stage", &list);
        // Four columns, rows 150 apart: i = 5 gives (-80, 250). The last row of 24 buttons is at y
        // -350, of 240 at -8450, far outside the 900 high clip region.
        b.GetTransform().SetLocalPosition({-240.0f + 160.0f * (i % 4), 400.0f - 150.0f * (i / 4), 0});
        UISprite& back = b.AddComponent<UISprite>();
        back.SetSprite("uitest", "frame");
        back.SetType(UISprite::Type::Sliced);
        back.SetSize(140, 130);
        Object& star = scene.CreateObject("star", &b);
        UISprite& s = star.AddComponent<UISprite>();
        s.SetSprite("uitest", "star");
        s.SetSize(40, 40);
        s.SetDepth(1);
        Object& number = scene.CreateObject("number", &b);
        UILabel& label = number.AddComponent<UILabel>();
        label.SetText(std::to_string(i + 1));
        label.SetFontSize(36);
        label.SetDepth(2);
    }
    // After the loop, so the buttons already exist when the layer is passed down.
    root.SetLayer(5, true);
    // One untimed frame keeps first-use work out of the measurement.
    engine->RunFrame();
    renderer->RenderFrame(*engine);
    for (auto _ : state) {
        engine->RunFrame();
        renderer->RenderFrame(*engine);
    }
    // Counts widgets, three per button: 24 buttons make 72 items a frame.
    state.SetItemsProcessed(state.iterations() * buttons * 3);
    Atlas::UnloadAll();
}

}  // namespace

// The difference between the two is what the toolkit adds per button; the rest is the frame itself.
BENCHMARK(BM_InterfaceFrame)->Arg(24)->Arg(240)->Unit(benchmark::kMicrosecond);
