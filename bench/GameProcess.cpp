/*
 * Launches the game as a child process for a single frame and reports how long it ran and its peak
 * memory. It prepares the environment and arguments, spawns the child, then polls it until it
 * exits. Failures to spawn, to wait or to exit with 0 return a default result, whose seconds are
 * negative.
 */
#include "bench/GameProcess.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

GameProcess GameProcess::RunOneFrame(const std::filesystem::path& home, bool window)
{
    namespace fs = std::filesystem;
    // The link names the running bench program, so the game has to be built into the same folder.
    const fs::path game = fs::read_symlink("/proc/self/exe").parent_path() / "threematch";
    std::vector<std::string> env;
    // Inherited values are left out, because a name listed twice would leave it unclear which one
    // the child sees.
    for (char** e = environ; *e; ++e)
        if (!std::string(*e).starts_with("XDG_CACHE_HOME=") && !std::string(*e).starts_with("SDL_AUDIODRIVER="))
            env.push_back(*e);
    env.push_back("XDG_CACHE_HOME=" + home.string());
    env.push_back("SDL_AUDIODRIVER=dummy");
    std::vector<std::string> args = {game.string(), "--frames", "1", "--size", "720x1280", "--data-dir", (home / "data").string()};
    if (!window)
        args.insert(args.end(), {"--screenshot", (home / "shot.png").string()});
    // These pointers lead into the strings of args and env, so neither vector may change from here
    // until the spawn. Both lists must end in a null.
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
    // Its peak is read from the kernel while it runs: the rusage of a spawned child also counts
    // the memory it shared with this process before it started the game.
    const std::string status = "/proc/" + std::to_string(pid) + "/status";
    double peak = 0;
    int result = 0;
    for (;;) {
        // Reopened on every pass to get fresh figures. The value is in kB: 204800 becomes 200 MiB.
        std::ifstream in(status);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                peak = std::max(peak, std::stod(line.substr(6)) / 1024.0);
        // With WNOHANG the call returns 0 while the child still runs, and its pid once it has
        // ended and been reaped.
        const pid_t done = waitpid(pid, &result, WNOHANG);
        if (done == pid)
            break;
        if (done < 0)
            return {};
        // The pause limits the polling load, but can add about 2 ms to the reported time.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (!WIFEXITED(result) || WEXITSTATUS(result) != 0)
        return {};
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), peak};
}
