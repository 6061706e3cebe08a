// A stage played a few moves on the headless harness: loaded and checked as the game does, then
// started and swapped through the real controller; every move must come to rest within a bound.
#include "tests/game/match/MoveTestSupport.h"

#include "game/ability/AbilityManager.h"
#include "game/ability/EffectManager.h"
#include "game/ability/EffectTemplateTypes.h"
#include "game/board/Board.h"
#include "game/core/DataManager.h"
#include "game/match/MatchManager.h"

#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>

namespace {

// A cut-off chain still has bursts and falls to finish: far above any sound move.
constexpr int kRestFrames = 60 * 120;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    engine::Log::SetSink([](engine::Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static MatchHarness* h = [] {
        auto* made = new MatchHarness(4242);
        RegisterEffectTemplateTypes();
        made->engine.Create("Effects").AddComponent<EffectManager>();
        made->engine.Create("Abilities").AddComponent<AbilityManager>();
        return made;
    }();
    std::string fault;
    std::optional<Stage> stage = DataManager::Parse<Stage>({reinterpret_cast<const char*>(data), size}, fault);
    if (!stage)
        return 0;
    h->StartStage(*stage, 1);
    h->Play();
    for (int move = 0; move < 3; ++move) {
        int frames = 0;
        while (!(h->match->m_StepType == StepType::Wait && !h->match->isSwitching)) {
            if (h->match->m_MatchState != MatchState::Playing && h->match->m_StepType != StepType::Matching)
                return 0;
            if (++frames > kRestFrames)
                __builtin_trap();
            h->Step();
        }
        const std::vector<Swap> swaps = AcceptedSwaps(h->match->m_ListBoard);
        if (swaps.empty())
            return 0;
        const Swap& s = swaps[(size + static_cast<std::size_t>(move) * 7) % swaps.size()];
        SwapByTouch(*h, s.ax, s.ay, s.bx, s.by);
        h->FinishSwap();
    }
    return 0;
}
