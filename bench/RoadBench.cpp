#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/match/StageScene.h"
#include "game/ui/StageItemManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/FontLibrary.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWrapContent.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;

const SecurityPlayerPrefs::Secrets kSecrets{"benchkeyphrase0123456789abcdef", "BenchValuePhrase0123456789abcdefghij", "b3nchSlt"};

// The game scene headless, its progress in a folder of its own (a returning player with
// cleared stages, or a first run).
struct RoadScene {
    engine::HeadlessBackend backend;
    std::unique_ptr<engine::Engine> engine = std::make_unique<engine::Engine>();
    std::filesystem::path folder = std::filesystem::temp_directory_path() / "threematch-road-bench";

    explicit RoadScene(int cleared)
    {
        engine->SetBackend(&backend);
        engine->SetScreenSize(kWidth, kHeight);
        engine::Resources::SetRoot(THREEMATCH_RES_DIR);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::Device::SetDataFolder(folder);
        SecurityPlayerPrefs::Init(kSecrets, folder / "preferences.json");
        SecurityPlayerPrefs::SetInt(StoreKeys::GamePalyFirst, 0);
        SecurityPlayerPrefs::SetInt(StoreKeys::CurrentStage, cleared);
        SecurityPlayerPrefs::SetInt(StoreKeys::CurrenLanguage, 1);
    }
    ~RoadScene()
    {
        engine.reset();
        SecurityPlayerPrefs::Shutdown();
        engine::Device::ResetDataFolder();
        std::filesystem::remove_all(folder);
    }
    // Builds the scene and runs the start-up until the map shows.
    void ToMap()
    {
        StageScene::Build(engine->CurrentScene());
        for (int f = 0; f < 300 && !(GameManager::Instance() && GameManager::Instance()->StartProcessDone()); ++f)
            engine->RunFrame();
        engine->RunFrame();
    }
};

// Interface, board, effect and background atlases rasterised from their SVGs at a phone
// screen's scale (no page cache).
void BM_StartUp_Atlases(benchmark::State& state)
{
    auto renderer = engine::Renderer::CreateOffscreen(kWidth, kHeight);
    const auto root = std::filesystem::path(THREEMATCH_RES_DIR) / "atlases";
    for (auto _ : state)
        for (const char* name : {"ui", "board", "effect", "background"}) {
            auto atlas = engine::Atlas::LoadFolder(renderer->Handle(), name, (root / name).string(),
                static_cast<float>(kHeight) / engine::UIRoot::kDesignHeight);
            benchmark::DoNotOptimize(atlas.get());
        }
}
BENCHMARK(BM_StartUp_Atlases)->Unit(benchmark::kMillisecond)->Iterations(3);

// The label faces found and the faces for the title's scripts picked, on first use (later uses are cached).
void BM_StartUp_Fonts(benchmark::State& state)
{
    for (auto _ : state) {
        engine::FontLibrary::EnsureInit();
        benchmark::DoNotOptimize(engine::FontLibrary::Instance().Default(true));
        for (const char* text : {"Three Match", "\uC4F0\uB9AC \uB9E4\uCE58", "\u062B\u0644\u0627\u062B\u0629"})
            benchmark::DoNotOptimize(engine::FontLibrary::Instance().Pick(static_cast<char32_t>(text[0]), nullptr));
    }
}
BENCHMARK(BM_StartUp_Fonts)->Unit(benchmark::kMicrosecond)->Iterations(1);

// The eight tables of the start-up, unzipped and read.
void BM_StartUp_Tables(benchmark::State& state)
{
    RoadScene scene(0);
    for (auto _ : state)
        GameManager::LoadTables();
}
BENCHMARK(BM_StartUp_Tables)->Unit(benchmark::kMillisecond);

// Every sound clip read and decoded, as the sound manager does at creation.
void BM_StartUp_Sounds(benchmark::State& state)
{
    RoadScene scene(0);
    for (auto _ : state) {
        engine::AudioClip::UnloadAll();
        engine::Object& o = scene.engine->CurrentScene().CreateObject("Sounds");
        o.AddComponent<SoundManager>();
        state.PauseTiming();
        o.Destroy();
        scene.engine->RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp_Sounds)->Unit(benchmark::kMillisecond);

// The game scene built from its templates up to the title's first frame (atlases, fonts,
// tables and sounds aside, which the parts above measure).
void BM_StartUp_SceneToTitleFrame(benchmark::State& state)
{
    for (auto _ : state) {
        RoadScene scene(3);
        StageScene::Build(scene.engine->CurrentScene());
        scene.engine->RunFrame();
        state.PauseTiming();
        engine::Template::ClearCache();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUp_SceneToTitleFrame)->Unit(benchmark::kMillisecond);

// From the title's first frame to the world map's first frame: the rest of the start-up
// (the tables included), the list of 300 stages and the map's entry.
void BM_TitleToMap(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        RoadScene scene(40);
        StageScene::Build(scene.engine->CurrentScene());
        scene.engine->RunFrame();
        state.ResumeTiming();
        for (int f = 0; f < 300 && !GameManager::Instance()->StartProcessDone(); ++f)
            scene.engine->RunFrame();
        scene.engine->RunFrame();
    }
}
BENCHMARK(BM_TitleToMap)->Unit(benchmark::kMillisecond);

// The stage list's rebuild from the saved progress alone.
void BM_TitleToMap_StageList(benchmark::State& state)
{
    RoadScene scene(150);
    scene.ToMap();
    for (auto _ : state)
        StageItemManager::Instance()->Init(false);
}
BENCHMARK(BM_TitleToMap_StageList)->Unit(benchmark::kMicrosecond);

// One frame of the map's logic while the list scrolls from stage 1 to stage 300 and back:
// rows wrap and refill, buttons re-show their records (nothing is drawn).
void BM_MapScrollFrame(benchmark::State& state)
{
    RoadScene scene(299);
    scene.ToMap();
    StageItemManager* list = StageItemManager::Instance();
    engine::UIScrollView* scroll = list->m_ScrollView;
    const float pitch = list->m_WrapContent->ItemSize();
    const float step = pitch / 3;
    float y = scroll->GetTransform().LocalPosition().y;
    const float top = list->TargetPosition(0), bottom = list->TargetPosition(299);
    float direction = -1;
    for (auto _ : state) {
        if (y + step * direction < top || y + step * direction > bottom)
            direction = -direction;
        y += step * direction;
        scroll->MoveRelative({0, step * direction});
        scene.engine->RunFrame();
    }
}
BENCHMARK(BM_MapScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
