#include "bench/GameProcess.h"

#include <chrono>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

GameProcess GameProcess::RunOneFrame(const std::filesystem::path& home, bool window)
{
    namespace fs = std::filesystem;
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "threematch";
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("XDG_CACHE_HOME=") && !std::string(*e).starts_with("SDL_AUDIODRIVER="))
            env.push_back(*e);
    env.push_back("XDG_CACHE_HOME=" + home.string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<std::string> args = {game.string(), "--frames", "1", "--size", "720x1280", "--data-dir", (home / "data").string()};
    if (!window)
        args.insert(args.end(), {"--screenshot", (home / "shot.png").string()});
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
        return {};
    int status = 0;
    struct rusage usage {};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}
