/*
 * Builds the game's interface without a display for window tests and answers questions about its
 * state. The constructor first replaces process-wide services such as preferences, audio, template
 * types and the text hook, then creates the managers and spawns the window manager from its
 * template. A spy registered under the window manager's template name takes its place and logs
 * requests. The destructor puts shared state back for the next scene, so two scenes must not be
 * alive at once.
 */
#include "tests/game/ui/WindowTestScene.h"

#include "tests/support/FrameCapture.h"
#include "tests/support/ScratchFolder.h"

#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/SoundManager.h"
#include "game/core/TableDataManager.h"
#include "game/match/MatchManager.h"
#include "game/ui/BackBaseWindow.h"
#include "game/ui/LabelTextSetter.h"
#include "game/ui/TutorialManager.h"
#include "game/ui/UITemplateTypes.h"
#include "game/ui/WindowManager.h"
#include "game/ui/WindowTemplateTypes.h"

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/device/Device.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/io/Files.h"
#include "engine/io/Resources.h"
#include "engine/io/Template.h"
#include "engine/render/Atlas.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>
#include <filesystem>

namespace {

const SecurityPlayerPrefs::Secrets kSecrets{"windowkeyphrase0123456789abcdef", "WindowValuePhrase0123456789abcdefghi",
    "w1ndwSlt"};

const std::filesystem::path kSource = std::filesystem::path(THREEMATCH_TEST_DATA) / ".." / "..";

} // namespace

// Notes the request before passing it on, so an id for which no window comes back is still listed.
BaseWindow* SpyWindowManager::Open(WindowIds id)
{
    asked.push_back(id);
    return WindowManager::Open(id);
}

// Runs the continuation before returning, so a test sees its effects right after the call. An
// empty function is skipped, because calling one would throw.
void SpyWindowManager::ShowInterstitial(std::function<void()> done)
{
    ++interstitials;
    if (done)
        done();
}

// The raw pointer is taken before ownership moves to the device. The opener that was installed is
// kept in previous, and the destructor hands it back.
LinkRecorder::LinkRecorder()
{
    auto recorder = std::make_unique<engine::RecordingUrlOpener>();
    opener = recorder.get();
    previous = engine::Device::SetUrlOpener(std::move(recorder));
}

LinkRecorder::~LinkRecorder() { engine::Device::SetUrlOpener(std::move(previous)); }

WindowTestScene::WindowTestScene(int width, int height, bool art) : harness(width, height)
{
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    SecurityPlayerPrefs::Init(kSecrets, testing_support::ScratchFolder() / "window_preferences.json");
    // The preferences file has a fixed name in the scratch folder, so values saved by an earlier
    // scene are removed before anything reads them.
    SecurityPlayerPrefs::DeleteAll();
    auto recorder = std::make_unique<engine::RecordingAudioBackend>();
    audio = recorder.get();
    engine::AudioBackend::Set(std::move(recorder));
    engine::RenderTypes::Register();
    RegisterWindowTemplateTypes();
    RegisterUITemplateTypes();
    // Labels take their texts as the game's do.
    LabelTextSetter::Install();
    // Must come before the template is spawned below: the template names its component
    // "WindowManager", and this makes that name produce the spy.
    engine::Template::Register<SpyWindowManager>("WindowManager");
    if (art) {
        // The capture comes first because the atlas is loaded through its renderer. The scale
        // follows the screen's height, so a taller screen gets larger art.
        capture = std::make_unique<FrameCapture>(harness);
        capture->Renderer().SetClearColor({0.16f, 0.12f, 0.24f, 1});
        engine::Atlas::Register(engine::Atlas::LoadFolder(capture->Renderer().Handle(), "ui",
            (kSource / "assets" / "atlases" / "ui").lexically_normal().string(), height / engine::UIRoot::kDesignHeight));
    }

    TableDataManager& tables = harness.Create("Tables").AddComponent<TableDataManager>();
    // Has to be set before the table is loaded. Only the text table gets contents, and any other
    // path reports no text.
    tables.SetTextSource([](const std::string& path) -> std::optional<std::string> {
        if (path != "Table/Text")
            return std::nullopt;
        return engine::Files::ReadText((kSource / "assets" / "tables" / "Text.txt").lexically_normal());
    });
    tables.Load_LocalizingTable();
    harness.Create("SoundManager").AddComponent<SoundManager>();
    game = &harness.Create("GameManager").AddComponent<GameManager>();
    // Only the interface is under test: no title, no stage start.
    game->m_StartUp = false;
    game->SetGameState(GAMESTATE::WorldMap);
    tutorial = &harness.Create("Tutorial").AddComponent<TutorialManager>();

    camera = &harness.AddCamera("UICamera", 1, 1.0f);
    uiRoot = &harness.Create("UIRoot");
    engine::UIRoot& root = uiRoot->AddComponent<engine::UIRoot>();
    root.SetCamera(camera);
    // As the game scene's root: the whole design stays on a narrow screen too.
    root.SetFit(true, true);
    engine::Object* manager = engine::Template::Spawn("ui/window_manager", uiRoot);
    // Stays null when the template cannot be spawned or the spawned object carries no spy.
    windows = manager ? manager->GetComponent<SpyWindowManager>() : nullptr;
    harness.Step();
}

WindowTestScene::~WindowTestScene()
{
    // The harness is a member and outlives this body, so the capture built on it goes first, while
    // the harness still exists.
    capture.reset();
    engine::UILabel::SetTextHook(nullptr);
    TableDataManager::RightToLeftChanged = nullptr;
    LabelTextSetter::isArabic = false;
    engine::Atlas::Unregister("ui");
    // Gives the name back to the regular class, or later template spawns in the same process would
    // still build the spy.
    engine::Template::Register<WindowManager>("WindowManager");
    // Replaces the recorder that audio points to, so audio must not be read after this.
    engine::AudioBackend::Set(std::make_unique<engine::NullAudioBackend>());
    SecurityPlayerPrefs::Shutdown();
}

MatchManager& WindowTestScene::AddMatch()
{
    match = &harness.Create("MatchManager").AddComponent<MatchManager>();
    // One frame runs while the component is still enabled, and only then is it switched off.
    harness.Step();
    // Only its state is looked at; it plays nothing.
    match->SetEnabled(false);
    return *match;
}

std::vector<std::string> WindowTestScene::Asked() const
{
    std::vector<std::string> out;
    // An id without a name becomes "?", so the list keeps one entry per request and its order.
    for (WindowIds id : windows->asked)
        out.emplace_back(engine::EnumName(id).value_or("?"));
    return out;
}

void WindowTestScene::SetLanguage(Language language) { TableDataManager::Instance().SetCurrentLanguage(language); }

bool WindowTestScene::Click(WindowIds id, const std::string& path)
{
    BaseWindow* window = windows->GetWindow(id);
    engine::Object* object = window ? window->GetObject().Find(path) : nullptr;
    engine::UIButton* button = object ? object->GetComponent<engine::UIButton>() : nullptr;
    // False covers a missing window, path or button, and also a button hidden by itself or by a
    // parent. A true result means the click was made and one frame has run since.
    if (!button || !object->ActiveInHierarchy())
        return false;
    button->Click();
    harness.Step();
    return true;
}

engine::UILabel* WindowTestScene::Label(WindowIds id, const std::string& path) const
{
    // Unlike Click, this does not ask whether the object is active, so a hidden label can be
    // returned too.
    BaseWindow* window = windows->GetWindow(id);
    engine::Object* object = window ? window->GetObject().Find(path) : nullptr;
    return object ? object->GetComponent<engine::UILabel>() : nullptr;
}

std::vector<std::string> WindowTestScene::Stack() const
{
    std::vector<std::string> out;
    for (const BackBaseWindow* window : windows->BackWindows())
        out.push_back(window->GetObject().Name() + ":" + std::to_string(window->Depth));
    return out;
}

engine::UIPanel* WindowTestScene::BackgroundPanel() const
{
    return windows->m_background ? windows->m_background->GetComponent<engine::UIPanel>() : nullptr;
}

// Looks only at the background's own flag and not at its parents.
bool WindowTestScene::BackgroundShown() const { return windows->m_background && windows->m_background->ActiveSelf(); }

int WindowTestScene::Popups() const
{
    // The recorder is new for each scene, so the count starts at zero there. Played clips "popup",
    // "click", "popup" give 2.
    auto clips = audio->PlayedClips();
    return static_cast<int>(std::count(clips.begin(), clips.end(), "popup"));
}
