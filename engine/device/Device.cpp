/*
 * Keeps the shared state behind link opening, quit requests, the data folder and the safe area. A
 * link is checked first and reaches the installed opener only when it passes. The data folder is
 * worked out once and remembered until the override is set or reset. Default folders are named by
 * AppInfo's identifier, so AppInfo::Set has to run before the first DataFolder call for its name
 * to count there.
 */
#include "engine/device/Device.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/AppInfo.h"
#include "engine/device/RecordingUrlOpener.h"
#include "engine/io/Files.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace fs = std::filesystem;

namespace {

struct State {
    // Starts with a recorder so that OpenURL and GetUrlOpener have an object to use before one is
    // installed.
    std::unique_ptr<UrlOpener> opener = std::make_unique<RecordingUrlOpener>();
    bool quit = false;
    std::optional<fs::path> dataOverride;
    std::optional<fs::path> dataFolder;
};

State& GetState()
{
    static State state;
    return state;
}

void Report(const std::string& message)
{
    engine::Log::EngineError("device: " + message);
}

// $VARIABLE/APP, else ~/FALLBACK/APP, else ./.APP.
fs::path XdgFolder(const char* variable, const fs::path& fallback)
{
    const std::string& app = AppInfo::Identifier();
    const char* xdg = std::getenv(variable);
    // The XDG rules say a relative value is to be ignored.
    if(xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / app;
    const char* home = std::getenv("HOME");
    if(home && *home)
        return fs::path(home) / fallback / app;
    return fs::path("." + app);
}

fs::path DefaultDataFolder()
{
    return XdgFolder("XDG_DATA_HOME", fs::path(".local") / "share");
}

} // namespace

bool Device::IsOpenableUrl(std::string_view url)
{
    if(!(url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")))
        return false;
    // Reading bytes as unsigned lets those above 127, such as UTF-8 letters, pass instead of
    // comparing as negative.
    for(unsigned char c : url)
        if(c <= 0x20 || c == 0x7F)
            return false;
    return true;
}

bool Device::OpenURL(const std::string& url)
{
    if(!IsOpenableUrl(url)) {
        Report("refused to open a link that is not a web or mail address");
        return false;
    }
    return GetState().opener->Open(url);
}

std::unique_ptr<UrlOpener> Device::SetUrlOpener(std::unique_ptr<UrlOpener> opener)
{
    auto& state = GetState();
    // Null means going back to recording, which keeps the stored opener non-null.
    if(!opener)
        opener = std::make_unique<RecordingUrlOpener>();
    // After the swap the local pointer holds the previous opener, and its ownership goes to the
    // caller.
    std::swap(state.opener, opener);
    return opener;
}

UrlOpener& Device::GetUrlOpener()
{
    return *GetState().opener;
}

void Device::Quit()
{
    GetState().quit = true;
    // The frame loop stops on the engine's request; the flag alone stopped nothing.
    if(Engine* engine = Engine::Current())
        engine->Quit();
}

bool Device::IsQuitRequested()
{
    return GetState().quit;
}

void Device::ClearQuit()
{
    // Only this flag is cleared; the engine is not told.
    GetState().quit = false;
}

const fs::path& Device::DataFolder()
{
    auto& state = GetState();
    if(!state.dataFolder) {
        // The path is stored before the folder is made, so a failure is reported once and the path
        // is still returned.
        state.dataFolder = state.dataOverride ? *state.dataOverride : DefaultDataFolder();
        if(!Files::CreateFolders(*state.dataFolder))
            Report("data folder " + state.dataFolder->string() + " cannot be created");
    }
    // This refers into the shared state: SetDataFolder and ResetDataFolder empty it, so copy the
    // path to keep it past them.
    return *state.dataFolder;
}

void Device::SetDataFolder(const fs::path& folder)
{
    auto& state = GetState();
    state.dataOverride = folder;
    state.dataFolder.reset();
}

bool Device::ApplyArguments(int argc, const char* const* argv)
{
    const std::string_view option = "--data-dir";
    for(int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if(arg == option && i + 1 < argc) {
            SetDataFolder(argv[i + 1]);
            return true;
        }
        // The '=' test keeps a longer name such as "--data-dirs" from matching;
        // "--data-dir=/tmp/x" gives "/tmp/x".
        if(arg.starts_with(option) && arg.size() > option.size() && arg[option.size()] == '=') {
            SetDataFolder(std::string(arg.substr(option.size() + 1)));
            return true;
        }
    }
    return false;
}

fs::path Device::CacheFolder()
{
    return XdgFolder("XDG_CACHE_HOME", ".cache");
}

void Device::ResetDataFolder()
{
    auto& state = GetState();
    state.dataOverride.reset();
    state.dataFolder.reset();
}

} // namespace engine

namespace engine {

namespace {
Rect g_safeArea{};
}

Rect Device::SafeArea()
{
    // A rectangle with a zero or negative side counts as unset. Without a running engine the
    // result is then empty.
    if (g_safeArea.w > 0 && g_safeArea.h > 0)
        return g_safeArea;
    Engine* engine = Engine::Current();
    if (!engine)
        return {};
    return Rect(0, 0, static_cast<float>(engine->ScreenWidth()), static_cast<float>(engine->ScreenHeight()));
}

void Device::SetSafeArea(const Rect& area) { g_safeArea = area; }

}  // namespace engine
