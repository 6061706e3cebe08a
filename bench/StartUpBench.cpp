#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// Runs the game for one frame and gives the seconds from its start to its exit (the first
// frame shown, plus a short teardown); cacheHome is its $XDG_CACHE_HOME. Negative on failure.
double RunGameOnce(const std::filesystem::path& game, const std::filesystem::path& cacheHome, bool window)
{
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("XDG_CACHE_HOME=") && !std::string(*e).starts_with("SDL_AUDIODRIVER="))
            env.push_back(*e);
    env.push_back("XDG_CACHE_HOME=" + cacheHome.string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    const std::string shot = (cacheHome / "shot.png").string();
    std::vector<std::string> args = {game.string(), "--frames", "1", "--size", "720x1280"};
    if (!window)
        args.insert(args.end(), {"--screenshot", shot});
    std::vector<char*> argv, envp;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, game.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The game from process start to its first frame and out again, with an empty atlas cache
// and then with the one that first run left. In the window when a display is there
// (xvfb-run -a), else off screen.
void BM_ProcessStartUp(benchmark::State& state)
{
    namespace fs = std::filesystem;
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "threematch";
    const bool window = std::getenv("DISPLAY") != nullptr;
    const fs::path cacheHome = fs::temp_directory_path() / ("threematch-bench-start-" + std::to_string(::getpid()));
    double cold = 0, warm = 0;
    for (auto _ : state) {
        fs::remove_all(cacheHome);
        fs::create_directories(cacheHome);
        cold = RunGameOnce(game, cacheHome, window);
        warm = RunGameOnce(game, cacheHome, window);
        if (cold < 0 || warm < 0) {
            state.SkipWithError("the game did not run; build it and set THREEMATCH_SECRETS (./run bench does)");
            break;
        }
    }
    fs::remove_all(cacheHome);
    state.counters["cold_ms"] = cold * 1e3;
    state.counters["warm_ms"] = warm * 1e3;
    state.counters["window"] = window ? 1 : 0;
}
BENCHMARK(BM_ProcessStartUp)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
