// soak [MOVES] [--only NAME]
//
// Plays MOVES random accepted moves on every shipped stage and on boards forced to one, two and
// six colours, through the real controller on the headless harness: swaps and combinations,
// the special pieces of a watched advertisement, continues after a failure and restarts after
// a clear. After every move the board must come to rest within a bound with no cell still
// bursting, no panel hit left unreported and no ability holding it. Prints one line per stage
// and exits non-zero on the first stage that breaks a rule.

#include "tests/game/match/MoveTestSupport.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/panels/CakePanel.h"
#include "game/core/DataManager.h"
#include "game/core/GameData.h"
#include "game/core/StateEnums.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// A move whose chain is cut at the step's bound still needs its bursts and falls to finish.
constexpr int kRestFrames = 60 * 120;

struct Target {
    std::string name;
    int stage = 0;   // a shipped stage by number, or 0 for a forced board
    int colours = 0; // the forced board's colours
};

struct Tally {
    int moves = 0, combinations = 0, rewards = 0, continues = 0, clears = 0, fails = 0, shuffles = 0;
    int slowest = 0;
    std::string problem;
};

std::vector<ColorType> FirstColours(int n)
{
    std::vector<ColorType> colours;
    for (int c = 1; c <= n; ++c)
        colours.push_back(static_cast<ColorType>(c));
    return colours;
}

// What must hold whenever the board rests.
std::optional<std::string> RestProblem(MatchHarness& h)
{
    for (Board* b : h.match->m_ListBoard) {
        if (b->IsItemBrusting || b->IsDropAnim)
            return "cell " + std::to_string(b->X) + "," + std::to_string(b->Y) + " still busy at rest";
        if (b->PanelBrustingCount != 0)
            return "cell " + std::to_string(b->X) + "," + std::to_string(b->Y) + " has "
                + std::to_string(b->PanelBrustingCount) + " panel hits unreported";
    }
    if (h.match->SpecialEffect != 0)
        return "the board is held " + std::to_string(h.match->SpecialEffect) + " times at rest";
    if (CakePanel::CakePanelAbility != 0)
        return "the cake hold is " + std::to_string(CakePanel::CakePanelAbility) + " at rest";
    if (AbilityManager* a = AbilityManager::Instance(); a && a->HoldCount() != 0)
        return "abilities hold the board " + std::to_string(a->HoldCount()) + " times at rest";
    return std::nullopt;
}

// Steps until the stage waits for a move or has ended; the frames taken, or -1 past the bound.
// A panel counter that goes negative was reported twice.
int StepToRest(MatchHarness& h, std::string& problem)
{
    for (int f = 1; f <= kRestFrames; ++f) {
        h.Step();
        for (Board* b : h.match->m_ListBoard)
            if (b->PanelBrustingCount < 0) {
                problem = "a panel hit was reported twice at cell " + std::to_string(b->X) + "," + std::to_string(b->Y);
                return f;
            }
        const MatchState state = h.match->m_MatchState;
        // A reward piece flies in while the stage waits; the board rests once it has landed.
        const bool waiting = state == MatchState::Playing && h.match->m_StepType == StepType::Wait
            && !h.match->isSwitching && !RestProblem(h);
        const bool ended = (state == MatchState::GameClear || state == MatchState::GameFail)
            && h.match->m_StepType != StepType::Matching && !RestProblem(h);
        if (f == kRestFrames)
            if (auto p = RestProblem(h))
                problem = *p;
        if (waiting || ended)
            return f;
    }
    return -1;
}

// Starts the stage and play; false when it did not start (a shipped stage that does not load).
bool Start(MatchHarness& h, const Target& t)
{
    if (t.stage > 0) {
        h.StartStage(t.stage);
    } else {
        h.StartStage(OpenGoalStage(std::max(t.colours, 3), 30));
        // The loader refuses fewer than three colours; the board is forced past it here.
        if (t.colours < 3) {
            h.match->m_AppearColor = FirstColours(t.colours);
            for (Board* b : h.match->m_ListBoard)
                if (b->m_item)
                    b->m_item->SetColor(h.match->GetRandomColor());
        }
    }
    if (h.match->m_MatchState != MatchState::PrepareGame)
        return false;
    h.Play();
    return true;
}

Tally Soak(const Target& t, int moves, std::uint32_t seed)
{
    Tally tally;
    MatchHarness h(seed);
    RegisterEffectTemplateTypes();
    h.engine.Create("Effects").AddComponent<EffectManager>();
    h.engine.Create("Abilities").AddComponent<AbilityManager>();
    const long startedBefore = Board::BurstsStarted, completedBefore = Board::BurstsCompleted;
    const long twiceBefore = Board::BurstsCompletedTwice;
    if (!Start(h, t)) {
        tally.problem = "the stage did not start";
        return tally;
    }
    int idle = 0;
    const char* last = "the start";
    while (tally.moves < moves && tally.problem.empty()) {
        const int frames = StepToRest(h, tally.problem);
        if (!tally.problem.empty())
            break;
        if (frames < 0) {
            tally.problem = "no rest within " + std::to_string(kRestFrames) + " frames after move " + std::to_string(tally.moves);
            break;
        }
        tally.slowest = std::max(tally.slowest, frames);
        if (Board::BurstsStarted - startedBefore != Board::BurstsCompleted - completedBefore) {
            tally.problem = "a burst never reported, move " + std::to_string(tally.moves);
            break;
        }
        if (Board::BurstsCompletedTwice != twiceBefore) {
            tally.problem = "a burst reported twice, move " + std::to_string(tally.moves);
            break;
        }
        if (auto problem = RestProblem(h)) {
            tally.problem = *problem + " after " + last + ", move " + std::to_string(tally.moves);
            break;
        }
        if (h.match->m_MatchState == MatchState::GameClear || h.match->m_MatchState == MatchState::GameFail) {
            if (++idle > 200) {
                tally.problem = "200 ends in a row without a move";
                break;
            }
        }
        if (h.match->m_MatchState == MatchState::GameClear) {
            ++tally.clears;
            if (!Start(h, t))
                tally.problem = "the stage did not start again";
            continue;
        }
        if (h.match->m_MatchState == MatchState::GameFail) {
            ++tally.fails;
            // Every other failure is continued where the mission allows it, the rest restart.
            if (tally.fails % 2 == 1 && h.missions) {
                ++tally.continues;
                last = "a continue";
                h.missions->ContinueBonus(static_cast<GameContinueType>(engine::Random::Range(0, 3)));
            } else if (!Start(h, t)) {
                tally.problem = "the stage did not start again";
            }
            continue;
        }
        // Now and then the special piece of a watched advertisement joins the board.
        if (engine::Random::Range(0, 25) == 0) {
            ++tally.rewards;
            last = "a reward piece";
            h.match->AdReward_Item(engine::Random::Range(0, 5));
            continue;
        }
        const std::vector<Swap> swaps = AcceptedSwaps(h.match->m_ListBoard);
        if (swaps.empty()) {
            // The controller shuffles a board without a move by itself; give it the time.
            ++tally.shuffles;
            h.Step(60);
            if (++idle > 200) {
                tally.problem = "200 rests in a row without a move";
                break;
            }
            continue;
        }
        idle = 0;
        const Swap s = swaps[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(swaps.size())))];
        Item* a = h.Cell(s.ax, s.ay)->m_item;
        Item* b = h.Cell(s.bx, s.by)->m_item;
        if (a->CheckCombine(b->m_ItemType) || b->CheckCombine(a->m_ItemType))
            ++tally.combinations;
        const int before = h.match->m_CSD ? h.match->m_CSD->limit_Move : 0;
        last = "a swap";
        SwapByTouch(h, s.ax, s.ay, s.bx, s.by);
        h.FinishSwap();
        if (h.match->m_CSD && h.match->m_CSD->limit_Move == before && h.match->m_StepType == StepType::Wait) {
            tally.problem = "an accepted swap was refused";
            break;
        }
        ++tally.moves;
    }
    return tally;
}

std::vector<Target> Targets()
{
    std::vector<Target> targets;
    for (int n = 1; n <= GameData::LastStage; ++n)
        if (engine::Resources::Exists(DataManager::StageResourcePath(n)))
            targets.push_back({"stage " + std::to_string(n), n, 0});
    for (int colours : {1, 2, 6})
        targets.push_back({std::to_string(colours) + (colours == 1 ? " colour" : " colours"), 0, colours});
    return targets;
}

} // namespace

int main(int argc, char** argv)
{
    int moves = 200;
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--only" && i + 1 < argc) {
            only = argv[++i];
        } else {
            char* end = nullptr;
            const long n = std::strtol(arg.c_str(), &end, 10);
            if (!end || *end || n < 1 || n > 10'000'000) {
                std::fprintf(stderr, "usage: soak [MOVES 1..10000000] [--only NAME]\n");
                return 2;
            }
            moves = static_cast<int>(n);
        }
    }
    // The game's own lines would drown the summary; what matters is reported below.
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    engine::Resources::SetRoot(THREEMATCH_RES_DIR);
    int failed = 0;
    for (const Target& t : Targets()) {
        if (!only.empty() && t.name != only)
            continue;
        const auto begun = std::chrono::steady_clock::now();
        const Tally r = Soak(t, moves, 1000u + static_cast<std::uint32_t>(t.stage * 10 + t.colours));
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        std::printf("soak %-10s %6d moves %5d combinations %4d rewards %4d clears %4d fails %4d continues "
                    "%4d shuffles, slowest rest %5d frames, %.0f s: %s\n",
                    t.name.c_str(), r.moves, r.combinations, r.rewards, r.clears, r.fails, r.continues, r.shuffles,
                    r.slowest, seconds, r.problem.empty() ? "ok" : r.problem.c_str());
        std::fflush(stdout);
        if (!r.problem.empty())
            ++failed;
    }
    return failed == 0 ? 0 : 1;
}
