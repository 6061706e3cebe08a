// killharness [KILLS] [FOLDER]
//
// Kills a player mid-save, KILLS times (100 by default). A child process plays stage moves on
// the headless harness with its store in a real data folder (FOLDER, or one under the build's
// test output); after every move it writes its progress and saves, telling the parent over a
// pipe when each save begins and ends. The parent kills it with SIGKILL at a random moment
// around a save, then opens the store as the next start would: it must parse and hold every
// value of the last completed save (or of the save that was cut, had its rename landed), all
// from one save. The next child goes on from there. Prints the counts; non-zero on a loss.

#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/core/GameData.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/match/MatchManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const SecurityPlayerPrefs::Secrets kSecrets{"killkeyphrase0123456789", "KillValuePhrase0123456789abc", "k1llSalt"};
constexpr int kStage = 1;

// What one save holds: the counter n, and values derived from it that must agree.
struct Progress {
    int saves = 0;
    int stars = 0;
    int plays = 0;
    std::string digits;
};

Progress Expected(int n)
{
    return {n, 2 * n, n, std::string(static_cast<std::size_t>(n % 50), '3')};
}

void Write(int fd, char tag, int n)
{
    const std::string line = std::string(1, tag) + std::to_string(n) + "\n";
    [[maybe_unused]] ssize_t written = ::write(fd, line.data(), line.size());
}

// The child: plays and saves until it is killed.
[[noreturn]] void Play(const fs::path& store, int fd)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    MatchHarness h(static_cast<std::uint32_t>(::getpid()));
    SecurityPlayerPrefs::Init(kSecrets, store);
    int n = SecurityPlayerPrefs::GetInt("MyGold", 0);
    Stage stage = OpenGoalStage(5, 100000);
    h.StartStage(stage, kStage);
    h.Play();
    GameData data;
    for (;;) {
        if (StepUntilWait(h, 2400) < 0 || h.match->m_MatchState != MatchState::Playing) {
            data.SSD_TotalClearCnt_Plus(kStage);
            h.StartStage(stage, kStage);
            h.Play();
            continue;
        }
        const std::vector<Swap> swaps = AcceptedSwaps(h.match->m_ListBoard);
        if (!swaps.empty()) {
            const Swap& s = swaps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(swaps.size())))];
            SwapByTouch(h, s.ax, s.ay, s.bx, s.by);
        }
        ++n;
        const Progress p = Expected(n);
        SecurityPlayerPrefs::SetInt("MyGold", p.saves);
        SecurityPlayerPrefs::SetInt("MyStar", p.stars);
        SecurityPlayerPrefs::SetString("BestStartData", p.digits);
        if (data.SSD_TotalPlayCnt_Plus(kStage) != p.plays) {
            // The record drifted from the counter: the store lost something.
            Write(fd, 'X', n);
            std::_Exit(3);
        }
        Write(fd, 'B', n);
        if (SecurityPlayerPrefs::Save())
            Write(fd, 'E', n);
        else
            Write(fd, 'F', n);
    }
}

// Reads what the child said, up to its death; the last begun and last ended saves.
struct Heard {
    int begun = 0;
    int ended = 0;
    bool inSave = false;
    bool failed = false;
    std::string pending;
};

void Listen(int fd, Heard& heard, bool block)
{
    char buffer[4096];
    for (;;) {
        if (!block) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval none{0, 0};
            if (::select(fd + 1, &set, nullptr, nullptr, &none) <= 0)
                return;
        }
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0)
            return;
        heard.pending.append(buffer, static_cast<std::size_t>(n));
        std::size_t end;
        while ((end = heard.pending.find('\n')) != std::string::npos) {
            const std::string line = heard.pending.substr(0, end);
            heard.pending.erase(0, end + 1);
            const int value = std::atoi(line.c_str() + 1);
            if (line[0] == 'B') {
                heard.begun = value;
                heard.inSave = true;
            } else if (line[0] == 'E') {
                heard.ended = value;
                heard.inSave = false;
            } else {
                heard.failed = true;
                heard.inSave = false;
            }
        }
    }
}

// The store as the next start reads it; the fault, or none when it holds a whole save >= floor.
std::optional<std::string> Check(const fs::path& store, int floor, int ceiling, int& found)
{
    SecurityPlayerPrefs::Init(kSecrets, store);
    if (SecurityPlayerPrefs::Store()->SetAsidePath())
        return std::string("the store did not parse and was set aside");
    found = SecurityPlayerPrefs::GetInt("MyGold", 0);
    if (found < floor || found > ceiling)
        return "the store holds save " + std::to_string(found) + ", expected " + std::to_string(floor)
            + (ceiling > floor ? " or " + std::to_string(ceiling) : std::string());
    const Progress want = Expected(found);
    if (SecurityPlayerPrefs::GetInt("MyStar", -1) != want.stars
        || SecurityPlayerPrefs::GetString("BestStartData", "") != want.digits
        || GameData().SSD_GetData(kStage).TotalPlayCnt != want.plays)
        return "save " + std::to_string(found) + " is not whole: its values come from different saves";
    SecurityPlayerPrefs::Shutdown();
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const int kills = argc > 1 ? std::atoi(argv[1]) : 100;
    if (kills < 1 || kills > 1000000) {
        std::fprintf(stderr, "usage: killharness [KILLS 1..1000000] [FOLDER]\n");
        return 2;
    }
    const fs::path folder = argc > 2 ? fs::path(argv[2]) : fs::path(THREEMATCH_TEST_OUT) / "killharness";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path store = folder / "preferences.json";
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});

    std::mt19937 pick(20261229);
    int duringSave = 0, betweenSaves = 0, lastSeen = 0;
    const auto begun = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) {
            std::perror("pipe");
            return 1;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            Play(store, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
        // Wait for a few saves, then kill at a random moment soon after one begins.
        Heard heard;
        const int savesBefore = std::uniform_int_distribution<int>(1, 4)(pick);
        int seenBegins = 0, lastBegun = 0;
        while (seenBegins < savesBefore && !heard.failed) {
            Listen(pipeEnds[0], heard, false);
            if (heard.begun != lastBegun) {
                lastBegun = heard.begun;
                ++seenBegins;
            }
            int status;
            if (::waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "kill %d: the player ended by itself (status %d)\n", k, status);
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(pick)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        Listen(pipeEnds[0], heard, true);
        ::close(pipeEnds[0]);
        if (heard.failed) {
            std::fprintf(stderr, "kill %d: the player reported a failed save or a drifted record\n", k);
            return 1;
        }
        (heard.inSave ? duringSave : betweenSaves) += 1;
        // A cut save may or may not have landed; a completed one must have.
        const int floor = heard.ended > 0 ? heard.ended : lastSeen;
        const int ceiling = heard.inSave ? heard.begun : floor;
        int found = 0;
        if (auto fault = Check(store, floor, ceiling, found)) {
            std::fprintf(stderr, "kill %d: %s\n", k, fault->c_str());
            return 1;
        }
        lastSeen = found;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
    std::printf("killharness: %d kills (%d during a save, %d between saves), %d saves kept, "
                "no progress lost or damaged, %.0f s\n",
                kills, duringSave, betweenSaves, lastSeen, seconds);
    return 0;
}
