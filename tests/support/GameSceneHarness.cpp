/*
 * Points the process-wide settings of the engine and game at test doubles, builds the whole stage
 * scene on demand and drives it frame by frame. The constructor installs the doubles and, when
 * drawing, loads the atlases; Build or Start then makes the scene and fills the game, list and
 * match pointers, which stay null until then. Nearly everything installed outlives a single
 * object, so the destructor has to put it back for the next test.
 */
#include "tests/support/GameSceneHarness.h"

#include "tests/support/RecordingPlatformServices.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/match/StageScene.h"
#include "game/ui/StageItem.h"
#include "game/ui/StageItemManager.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Object.h"
#include "engine/device/AppInfo.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISpringPanel.h"

namespace {

// OpenStore is the one place that hands these over, so a store reopened on the same folder uses
// the same secrets as before.
const SecurityPlayerPrefs::Secrets kSecrets{"roadkeyphrase0123456789abcdef", "RoadValuePhrase0123456789abcdefghij", "r0adSalt"};

} // namespace

GameSceneHarness::GameSceneHarness(const std::filesystem::path& dataFolder, int width, int height,
    const std::string& locale, bool draw)
    : engine(width, height)
    , m_previousRoot(engine::Resources::Root())
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::Device::SetDataFolder(dataFolder);
    OpenStore(dataFolder);
    // Every variable but LANG reads as unset, which keeps the machine's own environment out of the
    // test. The locale is captured by copy because the reader outlives the constructor's argument.
    engine::AppInfo::SetEnvironmentReader([locale](const char* name) -> std::optional<std::string> {
        if (std::string(name) == "LANG")
            return locale;
        return std::nullopt;
    });
    engine::AppInfo::SetNetworkReachableOverride(false);
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    // The raw pointer is taken before the move empties recorder; the backend slot owns the object
    // from then on and the harness only borrows it.
    audio = recorder.get();
    engine::AudioBackend::Set(std::move(recorder));
    auto recording = std::make_unique<RecordingPlatformServices>();
    services = recording.get();
    PlatformServices::Set(std::move(recording));
    if (!draw)
        return;
    // The interface atlas at the scale the game would use for this screen.
    capture = std::make_unique<FrameCapture>(engine);
    // Screen height over design height: a screen twice as tall as the design gives a scale of 2.
    const float scale = static_cast<float>(height) / engine::UIRoot::kDesignHeight;
    const std::filesystem::path atlases = engine::Resources::Root() / "atlases";
    for (const char* name : {"ui", "board", "effect", "background"})
        engine::Atlas::Register(
            engine::Atlas::LoadFolder(capture->Renderer().Handle(), name, (atlases / name).string(), scale));
}

GameSceneHarness::~GameSceneHarness()
{
    // The atlases were loaded through the capture's renderer, so they are unregistered before the
    // capture is reset.
    if (capture)
        for (const char* name : {"ui", "board", "effect", "background"})
            engine::Atlas::Unregister(name);
    capture.reset();
    PlatformServices::Set(nullptr);
    engine::AudioBackend::Set(std::make_unique<engine::NullAudioBackend>());
    engine::AppInfo::SetEnvironmentReader({});
    engine::AppInfo::SetNetworkReachableOverride(std::nullopt);
    SecurityPlayerPrefs::Shutdown();
    engine::Device::ResetDataFolder();
    TableDataManager::Instance().SetCurrentLanguage(Language::EN);
    engine::Resources::SetRoot(m_previousRoot);
}

void GameSceneHarness::OpenStore(const std::filesystem::path& dataFolder)
{
    SecurityPlayerPrefs::Init(kSecrets, dataFolder / "preferences.json");
}

void GameSceneHarness::Build()
{
    StageScene::Build(engine.Scene());
    game = GameManager::Instance();
    list = StageItemManager::Instance();
    match = MatchManager::Instance();
}

bool GameSceneHarness::Start()
{
    if (!game)
        Build();
    // At 60 frames a second, 300 frames make the 5 s limit. A start-up already done skips the
    // loop, yet the step after it still runs.
    for (int f = 0; f < 300 && game && !game->StartProcessDone(); ++f)
        engine.Step();
    engine.Step();
    return game && game->StartProcessDone();
}

void GameSceneHarness::Settle(float seconds) { engine.Advance(seconds); }

void GameSceneHarness::FinishScroll()
{
    // Does nothing to the spring before Build, or when the list has no spring panel; the two
    // frames run regardless.
    if (list && list->m_SpringPnael)
        if (auto* spring = list->m_SpringPnael->GetComponent<engine::UISpringPanel>())
            spring->Finish();
    engine.Step(2);
}

StageItem* GameSceneHarness::Button(int stage) const { return list ? list->FindStageToStageIndex(stage) : nullptr; }

void GameSceneHarness::Tap(const engine::Object& object)
{
    // Before Build there is no interface camera, so a null one is passed.
    engine.Tap(object.GetTransform().Position(), game ? game->m_uICamera : nullptr);
}

std::filesystem::path GameSceneHarness::Save(const std::string& fileName)
{
    if (!capture)
        return {};
    // Draws again first, so changes made since the last step show in the picture.
    capture->Draw();
    return capture->Save(fileName);
}
