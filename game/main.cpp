#include "game/core/Debug.h"
#include "game/match/StageScene.h"
#include "game/ui/LabelTextSetter.h"
#include "game/editor/EditorPlay.h"
#include "game/editor/EditorScene.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/Resources.h"
#include "engine/render/Atlas.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/Renderer.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// ./run names the secrets file; a game started by hand looks in the same default place.
void FindSecrets()
{
    if (std::getenv("THREEMATCH_SECRETS"))
        return;
    std::string folder;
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

int Usage()
{
    std::fprintf(stderr, "usage: threematch [--editor] [--stage N] [--screenshot FILE] [--frames N] [--size WxH]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string screenshot;
    int frames = 0;
    int stage = 1;
    bool editor = false;
    engine::SdlBackend::Options options;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--screenshot" && i + 1 < argc)
            screenshot = argv[++i];
        else if (arg == "--stage" && i + 1 < argc)
            stage = std::atoi(argv[++i]);
        else if (arg == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (arg == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &options.width, &options.height) != 2)
                return Usage();
        } else if (arg == "--editor")
            editor = true;
        else if (arg == "--help" || arg == "-h")
            return Usage();
    }
    options.offscreen = !screenshot.empty();
    // The editor is a desktop tool laid out wide.
    if (editor && options.width <= 0) {
        options.width = 1280;
        options.height = 800;
    }
    if (options.offscreen && frames <= 0)
        frames = 60;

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

    if (!options.offscreen) {
        if (auto mixer = engine::MixerAudioBackend::Open())
            engine::AudioBackend::Set(std::move(mixer));
    }

    int status = 0;
    {
        engine::Engine engine;
        engine.SetBackend(backend.get());
        engine.SetScreenSize(renderer.Width(), renderer.Height());
        engine::Atlas::LoadAll(renderer.Handle(), (engine::Resources::Root() / "atlases").string(), backend->ContentScale());
        engine.RegisterScene("Threematch", [stage](engine::Scene& scene) {
            StageScene::Build(scene, stage);
            EditorPlay::AttachIfHanded(scene);
        });
        // The editor saves into the project's stage sources, where the packer reads them.
        EditorScene::Register(engine, stage, THREEMATCH_ASSETS_DIR "/stages/");
        engine.LoadScene(editor ? "EditorMode" : "Threematch");
        backend->Run(engine, frames);
        if (!screenshot.empty() && !renderer.SaveFrame(screenshot))
            status = 1;
    }
    engine::Atlas::UnloadAll();
    engine::AudioBackend::Set(nullptr);
    return status;
}
