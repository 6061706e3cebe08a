/*
 * Turns the command line into run options, sets up the services, runs the first scene and tears
 * everything down again. Bad options return before the data folder, logs or window are touched.
 * Folders, logging and type registration come before the backend, and the engine lives in an inner
 * block so that it ends before the atlases, audio and backend it works with. The exit status is 2
 * for a usage error, 1 when the backend or the screenshot fails, and 0 otherwise.
 */
#include "game/core/Debug.h"
#include "game/match/StageScene.h"
#include "game/ui/LabelTextSetter.h"
#include "game/core/DataManager.h"
#include "game/editor/EditorPlay.h"
#include "game/editor/EditorScene.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Memory.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"


#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>
#include <string_view>
#include <cstdlib>
#include <string>

namespace {

// ./run names the secrets file; a game started by hand looks in the same default place.
void FindSecrets()
{
    // Presence is what counts: a variable set to an empty string also ends the search here.
    if (std::getenv("THREEMATCH_SECRETS"))
        return;
    std::string folder;
    // An empty XDG_CONFIG_HOME falls through to HOME. With HOME=/h the result is
    // /h/.config/threematch/secrets.json; with neither variable nothing is set.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config && *config)
        folder = config;
    else if (const char* home = std::getenv("HOME"))
        folder = std::string(home) + "/.config";
    else
        return;
    setenv("THREEMATCH_SECRETS", (folder + "/threematch/secrets.json").c_str(), 0);
}

// A player's build still reports bad data and failing services; chatter stays off.
void SwitchOnProblemLogs()
{
    for (auto level : {engine::Log::Level::Warning, engine::Log::Level::Error, engine::Log::Level::Exception})
        engine::Log::SetEnabled(level, true);
    Util::Debug::bLogWarning = true;
    Util::Debug::bLogError = true;
    Util::Debug::bLogException = true;
}

// The command line: every flag, its value's form and what it does.
struct Flag {
    const char* name;
    const char* value;
    const char* help;
};
// main accepts a value option when its name stands here, so a new flag needs a row and a branch
// there. A row alone would swallow its value without effect.
constexpr Flag kFlags[] = {
    {"--editor", "", "open the level editor (with --stage N, on stage N)"},
    {"--stage", "N", "start stage N (1-300) once the title has loaded"},
    {"--screenshot", "FILE", "draw off screen and save the last frame as a PNG"},
    {"--frames", "N", "stop after N frames (1-1000000; 60 with --screenshot)"},
    {"--size", "WxH", "window or screenshot size in pixels (each 64-8192)"},
    {"--data-dir", "DIR", "keep the player's progress in DIR"},
    {"--help", "", "show this list"},
};

void PrintUsage(std::FILE* out)
{
    std::fprintf(out, "usage: threematch");
    // An empty value form marks a flag that stands alone; its format has one placeholder and
    // printf ignores the extra argument.
    for (const Flag& f : kFlags)
        std::fprintf(out, *f.value ? " [%s %s]" : " [%s]", f.name, f.value);
    std::fprintf(out, "\n");
}

// Returns the exit status, so main can return the call itself. An empty reason prints the usage
// line alone.
int Usage(const std::string& why)
{
    if (!why.empty())
        std::fprintf(stderr, "threematch: %s\n", why.c_str());
    PrintUsage(stderr);
    return 2;
}

int Help()
{
    PrintUsage(stdout);
    for (const Flag& f : kFlags)
        std::printf("  %-12s %-6s %s\n", f.name, f.value, f.help);
    return 0;
}

// A whole decimal number within [low, high]; none for anything else.
std::optional<int> Number(std::string_view text, int low, int high)
{
    int value = 0;
    const char* end = text.data() + text.size();
    // from_chars stops at the first character it cannot use, so ptr != end turns away "12x". A
    // leading space or plus sign is an error, as is a number too large for int.
    auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || ptr != end || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    // Before anything large is made: the engine asks for it too, but the window opens first.
    engine::Memory::KeepLargeBlocksApart();
    std::string screenshot;
    int frames = 0;
    int stage = 0;
    std::string dataDir;
    bool editor = false;
    engine::SdlBackend::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h")
            return Help();
        if (arg == "--editor") {
            editor = true;
            continue;
        }
        const bool known = std::any_of(std::begin(kFlags), std::end(kFlags), [&](const Flag& f) { return arg == f.name; });
        if (!known)
            return Usage("unknown option '" + arg + "'");
        if (i + 1 >= argc)
            return Usage(arg + " needs a value");
        // The next argument is taken whatever it looks like: in "--stage --editor" the second word
        // becomes the value and fails the number check.
        const std::string value = argv[++i];
        if (arg == "--screenshot") {
            screenshot = value;
        } else if (arg == "--data-dir") {
            dataDir = value;
        } else if (arg == "--stage") {
            std::optional<int> n = Number(value, 1, 300);
            if (!n)
                return Usage("--stage takes a stage number from 1 to 300, not '" + value + "'");
            stage = *n;
        } else if (arg == "--frames") {
            std::optional<int> n = Number(value, 1, 1000000);
            if (!n)
                return Usage("--frames takes a number from 1 to 1000000, not '" + value + "'");
            frames = *n;
        } else if (arg == "--size") {
            const std::size_t x = value.find('x');
            // For 800x600 the x is at 3, giving "800" and "600". In 800x600x2 the second part is
            // "600x2", which Number refuses.
            std::optional<int> w = x == std::string::npos ? std::nullopt : Number(std::string_view(value).substr(0, x), 64, 8192);
            std::optional<int> h = x == std::string::npos ? std::nullopt : Number(std::string_view(value).substr(x + 1), 64, 8192);
            if (!w || !h)
                return Usage("--size takes WIDTHxHEIGHT, each from 64 to 8192, not '" + value + "'");
            options.width = *w;
            options.height = *h;
        }
    }
    options.offscreen = !screenshot.empty();
    // The editor is a desktop tool laid out wide.
    if (editor && options.width <= 0) {
        // Testing the width is enough, since --size sets both sides or neither.
        options.width = 1280;
        options.height = 800;
    }
    // Nobody can close an off-screen run, so it needs a limit. Zero means that --frames was not
    // given, as its smallest value is 1.
    if (options.offscreen && frames <= 0)
        frames = 60;
    if (!dataDir.empty())
        engine::Device::SetDataFolder(dataDir);

    FindSecrets();
    SwitchOnProblemLogs();
    LabelTextSetter::Install();
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    engine::RenderTypes::Register();
    auto backend = engine::SdlBackend::Create(options);
    if (!backend)
        return 1;
    engine::Renderer& renderer = backend->GetRenderer();
    renderer.SetClearColor({0.16f, 0.12f, 0.24f, 1});

    // A screenshot run opens no mixer. When opening fails, the audio backend stays as it was and
    // the game goes on.
    if (!options.offscreen) {
        if (auto mixer = engine::MixerAudioBackend::Open())
            engine::AudioBackend::Set(std::move(mixer));
    }

    int status = 0;
    {
        // The block's end runs the engine's destructor while the atlases and the backend it points
        // to still exist.
        engine::Engine engine;
        engine.SetBackend(backend.get());
        engine.SetScreenSize(renderer.Width(), renderer.Height());
        engine::Atlas::LoadAll(renderer.Handle(), (engine::Resources::Root() / "atlases").string(),
                               StageScene::SpriteScale(renderer.Height()));
        // A stage handed over by the editor's play starts as soon as the start-up allows.
        StageScene::RegisterScenes(engine, stage, [](engine::Scene& scene) { EditorPlay::AttachIfHanded(scene); });
        // The editor saves into the project's stage sources, where the packer reads them.
        DataManager::Path_Stage = THREEMATCH_ASSETS_DIR "/stages/";
        // Stage 0 means none was asked for, and the editor then opens stage 1.
        engine.RegisterScene("EditorMode", [stage](engine::Scene& scene) { EditorScene::Build(scene, stage > 0 ? stage : 1); });
        engine.LoadScene(editor ? "EditorMode" : "Splash");
        backend->Run(engine, frames);
        // A run that ends by its frame count quits like one the player closes: progress is flushed.
        if (!engine.QuitRequested())
            engine.Quit();
        // The frame is read while the renderer is alive; a failed save becomes exit status 1.
        if (!screenshot.empty() && !renderer.SaveFrame(screenshot))
            status = 1;
    }
    engine::Atlas::UnloadAll();
    engine::AudioBackend::Set(nullptr);
    return status;
}
