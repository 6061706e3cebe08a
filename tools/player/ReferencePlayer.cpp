#include "tools/player/ReferencePlayer.h"

#include "tests/support/AcceptedSwaps.h"
#include "tests/support/MatchHarness.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "game/core/DataManager.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <new>
#include <optional>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#define THREEMATCH_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define THREEMATCH_LEAK_CHECK 1
#endif
#endif
#ifdef THREEMATCH_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// What one swap led to, one move ahead.
struct Outcome {
    // 1 cleared, -1 failed, 0 still playing, -2 never settled.
    int end = -2;
    double progress = 0;
    // Minus the distance from the swap to the nearest goal on the board: moves that make no
    // progress at least work near what still has to go.
    int closeness = 0;
    int score = 0;
};

bool AtRest(const MatchManager& m)
{
    return m.m_MatchState == MatchState::Playing && m.m_StepType == StepType::Wait && !m.isSwitching;
}

bool Cleared(const MatchManager& m)
{
    return m.m_MatchState == MatchState::BonusTime || m.m_MatchState == MatchState::GameClear;
}

bool Ended(const MatchManager& m) { return Cleared(m) || m.m_MatchState == MatchState::GameFail; }

// Runs frames until the board waits for the player or the stage is over.
bool Settle(MatchHarness& h, int maxFrames)
{
    for (int i = 0; i < maxFrames; ++i) {
        if (AtRest(*h.match) || Ended(*h.match))
            return true;
        h.Step();
    }
    return false;
}

// How far the missions have come: each mission's done share, summed.
double Progress(const MissionManager& missions, const std::vector<int>& initial)
{
    double sum = 0;
    for (std::size_t i = 0; i < missions.List_MsInfo_PC.size() && i < initial.size(); ++i)
        if (initial[i] > 0)
            sum += static_cast<double>(initial[i] - missions.List_MsInfo_PC[i].count) / initial[i];
    return sum;
}

Outcome Measure(MatchHarness& h, const std::vector<int>& initial, bool settled)
{
    Outcome o;
    if (!settled)
        return o;
    o.end = Cleared(*h.match) ? 1 : h.match->m_MatchState == MatchState::GameFail ? -1 : 0;
    o.progress = Progress(*h.missions, initial);
    o.score = h.match->GameScore;
    return o;
}

bool Better(const Outcome& a, const Outcome& b)
{
    if (a.end != b.end) {
        // A clear beats everything, a fail or a hang loses to everything.
        auto rank = [](int end) { return end == 1 ? 3 : end == 0 ? 2 : end == -1 ? 1 : 0; };
        return rank(a.end) > rank(b.end);
    }
    if (a.progress != b.progress)
        return a.progress > b.progress;
    if (a.closeness != b.closeness)
        return a.closeness > b.closeness;
    return a.score > b.score;
}

// Cells that still hold something a mission wants gone or moved: covers and floors, obstacle
// pieces, and the cells under each food (which has to fall).
std::vector<int> GoalCells(const MatchManager& m)
{
    std::vector<int> out;
    for (const Board* b : m.m_ListBoard) {
        for (const Panel* p : b->m_listPanel)
            switch (p->m_PanelType) {
            case PanelType::Default_Full:
            case PanelType::Default_Empty:
            case PanelType::MagicColor:
            case PanelType::Ring:
            case PanelType::Fixed_Block:
            case PanelType::JewelTree_A:
            case PanelType::JewelTree_B:
            case PanelType::JewelTree_C:
            case PanelType::JewelTree_D:
            case PanelType::Creator_Empty:
                break;
            default:
                if (static_cast<int>(p->m_PanelType) > -20)
                    out.push_back(b->Index());
            }
        if (const Item* item = b->m_item) {
            const int kind = static_cast<int>(item->m_ItemType);
            if (kind >= static_cast<int>(ItemType::Misson_Food1))
                for (int y = b->Y + 1; y < 9; ++y)
                    out.push_back(b->X + 9 * y);
            else if (item->m_ItemType == ItemType::Donut || item->m_ItemType == ItemType::Spiral ||
                     item->m_ItemType == ItemType::TimeBomb || item->m_ItemType == ItemType::Key)
                out.push_back(b->Index());
        }
    }
    return out;
}

// A cell whose piece is drawn elsewhere than on the cell, if any.
const Board* DrawnOffItsCell(const MatchManager& m)
{
    for (const Board* b : m.m_ListBoard) {
        if (!b->m_item)
            continue;
        const engine::Vec3 at = b->m_item->GetTransform().Position();
        const engine::Vec3 home = b->GetBoardPos();
        if (std::abs(at.x - home.x) > 1e-3f || std::abs(at.y - home.y) > 1e-3f)
            return b;
    }
    return nullptr;
}

int Closeness(const Swap& s, const std::vector<int>& goals)
{
    int best = 99;
    for (int g : goals)
        for (auto [x, y] : {std::pair{s.ax, s.ay}, std::pair{s.bx, s.by}})
            best = std::min(best, std::abs(g % 9 - x) + std::abs(g / 9 - y));
    return -best;
}

// A copy of the game trying one swap, and the pipe its outcome comes back through.
struct Child {
    pid_t pid = -1;
    int fd = -1;
};

// Runs one swap on a copy of the game (a forked child); false when no copy could be made just now.
bool Fork(MatchHarness& h, const Swap& s, const std::vector<int>& initial, int maxFrames, std::uint32_t seed, Child& out)
{
    int fds[2];
    if (pipe(fds) != 0)
        return false;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // The copy draws its refills from a stream of its own: the player sees where the
        // pieces on the board go, not which pieces will fall in next.
        engine::Random::Seed(seed);
        h.Drag(s.ax, s.ay, s.bx, s.by);
        Outcome o = Measure(h, initial, Settle(h, maxFrames));
        const ssize_t written = write(fds[1], &o, sizeof o);
        _exit(written == static_cast<ssize_t>(sizeof o) ? 0 : 1);
    }
    close(fds[1]);
    if (pid < 0) {
        close(fds[0]);
        return false;
    }
    out = {pid, fds[0]};
    return true;
}

// The copy's outcome once it is done (none settled when it died first).
Outcome Collect(const Child& c)
{
    Outcome o;
    if (read(c.fd, &o, sizeof o) != static_cast<ssize_t>(sizeof o))
        o = Outcome{};
    close(c.fd);
    waitpid(c.pid, nullptr, 0);
    return o;
}

// Tries every swap on its own copy of the game and returns the best. Every swap is tried
// whatever the machine's load: a copy that cannot be made yet waits for the running ones, so
// a play's moves never depend on how busy the machine was.
std::optional<Swap> Choose(MatchHarness& h, const std::vector<Swap>& swaps, const std::vector<int>& initial, int maxFrames,
    std::uint32_t lookSeed)
{
    constexpr std::size_t kInFlight = 16;
    std::vector<Outcome> outcomes(swaps.size());
    std::vector<std::pair<std::size_t, Child>> running;
    std::fflush(nullptr);
    for (std::size_t i = 0; i < swaps.size();) {
        Child c;
        const std::uint32_t seed = lookSeed * 2654435761u + static_cast<std::uint32_t>(i) * 40503u + 1u;
        if (running.size() < kInFlight && Fork(h, swaps[i], initial, maxFrames, seed, c)) {
            running.emplace_back(i++, c);
            continue;
        }
        if (running.empty()) {
            // Nothing of ours to wait for: the machine itself is out of processes for now.
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        outcomes[running.front().first] = Collect(running.front().second);
        running.erase(running.begin());
    }
    for (const auto& [i, c] : running)
        outcomes[i] = Collect(c);

    std::optional<Swap> best;
    Outcome bestOutcome;
    const std::vector<int> goals = GoalCells(*h.match);
    for (std::size_t i = 0; i < swaps.size(); ++i) {
        Outcome o = outcomes[i];
        o.closeness = Closeness(swaps[i], goals);
        if (!best || Better(o, bestOutcome)) {
            best = swaps[i];
            bestOutcome = o;
        }
    }
    return best;
}

PlayResult PlayStarted(MatchHarness& h, int number, std::uint32_t seed, const ReferencePlayer::Options& options)
{
    PlayResult r;
    r.stage = number;
    r.seed = seed;
    MatchManager& m = *h.match;
    if (!m.m_CSD || !Settle(h, options.maxFramesPerMove)) {
        r.broken = true;
        return r;
    }
    const int limit = m.m_CSD->limit_Move;
    std::vector<int> initial;
    for (const MissionInfo& mission : h.missions->List_MsInfo_PC)
        initial.push_back(mission.count);

    // A board without a legal swap shuffles itself; a few frames let that happen. A swap the
    // controller turns back costs no move and is not offered again until a move lands.
    int idle = 0;
    std::vector<std::pair<int, int>> refused;
    auto key = [](const Swap& s) { return std::pair{s.ax + 9 * s.ay, s.bx + 9 * s.by}; };
    while (!Ended(m)) {
        std::vector<Swap> swaps;
        for (const Swap& s : AcceptedSwaps(m.m_ListBoard))
            if (std::find(refused.begin(), refused.end(), key(s)) == refused.end())
                swaps.push_back(s);
        std::optional<Swap> pick = swaps.empty() ? std::nullopt : Choose(h, swaps, initial, options.maxFramesPerMove,
            seed * 7919u + static_cast<std::uint32_t>(r.movesUsed));
        if (!pick) {
            if (++idle > options.maxFramesPerMove) {
                r.broken = true;
                break;
            }
            h.Step();
            continue;
        }
        idle = 0;
        const int before = m.m_CSD->limit_Move;
        h.Drag(pick->ax, pick->ay, pick->bx, pick->by);
        if (!Settle(h, options.maxFramesPerMove)) {
            r.broken = true;
            break;
        }
        if (m.m_CSD->limit_Move == before && !Ended(m)) {
            refused.push_back(key(*pick));
            continue;
        }
        refused.clear();
        ++r.movesUsed;
        // The next move is aimed where the pieces are drawn: one drawn off its cell would take
        // the finger to another piece.
        if (const Board* off = Ended(m) ? nullptr : DrawnOffItsCell(m)) {
            std::fprintf(stderr, "player: stage %d seed %u move %d: the piece of cell %d,%d is drawn off its cell\n%s\n",
                number, seed, r.movesUsed, off->X, off->Y, h.BoardText().c_str());
            r.broken = true;
            break;
        }
    }
    r.cleared = Cleared(m);
    r.movesLeft = r.cleared ? std::max(0, limit - r.movesUsed) : 0;
    // Bonus time turns the moves left into score; it ends in the clear.
    for (int i = 0; r.cleared && i < options.maxFramesPerMove && m.m_MatchState != MatchState::GameClear; ++i)
        h.Step();
    r.score = m.GameScore;
    return r;
}

template <class Start>
PlayResult PlayWith(int number, std::uint32_t seed, const ReferencePlayer::Options& options, Start start)
{
    // Every play starts from a new player's store: fails saved by an earlier play would make
    // the game ease the stage, and the play would depend on what the process played before.
    std::filesystem::path store;
    if (!options.dataFolder.empty()) {
        store = options.dataFolder / "play";
        std::error_code ignored;
        std::filesystem::remove_all(store, ignored);
        std::filesystem::create_directories(store, ignored);
    }
    MatchHarness h(seed, store);
    // The game scene's ability and effect managers: without them a special piece or a
    // combination only bursts itself.
    RegisterEffectTemplateTypes();
    h.engine.Create("Effects").AddComponent<EffectManager>();
    h.engine.Create("Abilities").AddComponent<AbilityManager>();
    engine::Time::SetScale(options.timeScale);
    start(h);
    h.Play();
    PlayResult r = PlayStarted(h, number, seed, options);
    engine::Time::SetScale(1.0f);
    return r;
}

} // namespace

PlayResult ReferencePlayer::Play(const Stage& stage, int number, std::uint32_t seed, const Options& options)
{
    return PlayWith(number, seed, options, [&](MatchHarness& h) { h.StartStage(stage, number); });
}

PlayResult ReferencePlayer::Play(int number, std::uint32_t seed, const Options& options)
{
    if (!options.stageFolder.empty()) {
        std::string fault;
        std::optional<std::string> text = engine::Files::ReadBytes(options.stageFolder / (std::to_string(number) + ".json"));
        std::optional<Stage> stage = text ? DataManager::Parse<Stage>(*text, fault) : std::nullopt;
        if (!stage) {
            PlayResult r;
            r.stage = number;
            r.seed = seed;
            r.broken = true;
            return r;
        }
        return Play(*stage, number, seed, options);
    }
    return PlayWith(number, seed, options, [&](MatchHarness& h) { h.StartStage(number); });
}

int PlayerPool::DefaultWorkers()
{
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int>(n) : 1;
}

std::vector<PlayResult> PlayerPool::Run(const std::vector<Job>& jobs, int workers, const ReferencePlayer::Options& options)
{
    std::vector<PlayResult> results(jobs.size());
    if (jobs.empty())
        return results;
    // The next job, the results and which plays finished live in memory the workers share
    // with this process.
    struct Shared {
        std::atomic<std::size_t> next{0};
    };
    const std::size_t n = jobs.size();
    const std::size_t bytes = sizeof(Shared) + sizeof(std::size_t) * n + sizeof(PlayResult) * n + n;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) {
        std::perror("player: shared memory");
        return results;
    }
    auto* shared = new (memory) Shared;
    auto* order = reinterpret_cast<std::size_t*>(static_cast<char*>(memory) + sizeof(Shared));
    auto* slots = reinterpret_cast<PlayResult*>(order + n);
    auto* done = reinterpret_cast<unsigned char*>(slots + n);
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < n; ++i) {
        new (&slots[i]) PlayResult;
        // A job no worker finished stays marked broken.
        slots[i].stage = jobs[i].stage;
        slots[i].seed = jobs[i].seed;
        slots[i].broken = true;
        done[i] = 0;
        pending.push_back(i);
    }
    // A worker that dies takes its play with it; the plays left are played once more by
    // new workers, so one lost process costs no play.
    for (int round = 0; round < 2 && !pending.empty(); ++round) {
        std::copy(pending.begin(), pending.end(), order);
        shared->next = 0;
        const int count = std::max(1, std::min<int>(workers, static_cast<int>(pending.size())));
        std::vector<pid_t> pids;
        std::fflush(nullptr);
        for (int w = 0; w < count; ++w) {
            const pid_t pid = fork();
            if (pid == 0) {
                ReferencePlayer::Options own = options;
                own.dataFolder = options.dataFolder / ("worker" + std::to_string(w));
                std::error_code ignored;
                std::filesystem::create_directories(own.dataFolder, ignored);
                for (std::size_t k; (k = shared->next.fetch_add(1)) < pending.size();) {
                    const std::size_t i = order[k];
                    const auto start = std::chrono::steady_clock::now();
                    slots[i] = ReferencePlayer::Play(jobs[i].stage, jobs[i].seed, own);
                    done[i] = 1;
                    if (options.progress) {
                        const PlayResult& p = slots[i];
                        std::fprintf(stderr, "play,%d,%u,%d,%d,%d,%d,%d,%.1f s\n", p.stage, p.seed, p.cleared, p.movesLeft,
                            p.movesUsed, p.score, p.broken,
                            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
                    }
                }
#ifdef THREEMATCH_LEAK_CHECK
                // _exit skips the leak check a normal exit runs, and a worker plays many stages.
                __lsan_do_leak_check();
#endif
                _exit(0);
            }
            if (pid > 0)
                pids.push_back(pid);
            else
                std::perror("player: worker");
        }
        for (pid_t pid : pids) {
            int status = 0;
            waitpid(pid, &status, 0);
            if (WIFSIGNALED(status))
                std::fprintf(stderr, "player: a worker died of signal %d\n", WTERMSIG(status));
        }
        std::vector<std::size_t> left;
        for (std::size_t i : pending)
            if (!done[i]) {
                left.push_back(i);
                std::fprintf(stderr, "player: stage %d seed %u was not played to its end%s\n", jobs[i].stage, jobs[i].seed,
                    round == 0 ? "; it is played again" : "");
            }
        pending = std::move(left);
    }
    for (std::size_t i = 0; i < n; ++i)
        results[i] = slots[i];
    munmap(memory, bytes);
    return results;
}
