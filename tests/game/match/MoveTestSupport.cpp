/*
 * Gives the match tests a stage that stays open, a board without matches, a swap by touch and a
 * recorder for the steps. A test usually starts the stage, steps until Wait, writes its board,
 * wraps the steps, swaps and steps until Wait again.
 */
#include "tests/game/match/MoveTestSupport.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/match/MatchManager.h"

#include "engine/core/Time.h"

#include <algorithm>

Stage OpenGoalStage(int colours, int moves)
{
    Stage stage = MatchHarness::PlainStage(colours, moves);
    stage.defaultSpawnLine.assign(9, true);
    stage.isOrderNMission = true;
    stage.missionInfo.push_back({MissionType::OrderN, MissionKind::Red, 9999});
    return stage;
}

std::string RedOnCheckerboard(const std::vector<std::pair<int, int>>& red)
{
    std::string text;
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            bool r = std::find(red.begin(), red.end(), std::pair{x, y}) != red.end();
            // Direct neighbours differ in x + y by one, so they never share a colour unless both
            // are red.
            text += r ? 'r' : ((x + y) % 2 ? 'b' : 'g');
            text += x < 8 ? ' ' : '\n';
        }
    }
    return text;
}

void SwapByTouch(MatchHarness& h, int ax, int ay, int bx, int by)
{
    Item* a = h.Cell(ax, ay)->m_item;
    Item* b = h.Cell(bx, by)->m_item;
    // With either cell empty nothing is touched, and the caller gets no sign of it.
    if (!a || !b)
        return;
    a->OnTouchDown();
    b->OnTouchEnter();
    a->OnTouchUp();
}

int StepUntilWait(MatchHarness& h, int maxFrames)
{
    for (int f = 1; f <= maxFrames; ++f) {
        // Steps before looking, because the step may still be Wait right after a swap; isSwitching
        // covers the frames in which the pieces trade places.
        h.Step();
        if (h.match->m_StepType == StepType::Wait && !h.match->isSwitching)
            return f;
    }
    return -1;
}

RecordingStep::RecordingStep(StepType type, std::unique_ptr<BaseStep> inner, std::vector<StepPlay>& plays)
    : m_type(type)
    , m_inner(std::move(inner))
    , m_plays(plays)
{
}

void RecordingStep::Step_Play()
{
    // Noted before the call is handed on, so a step that moves on within its own Step_Play still
    // comes before its successor.
    m_plays.push_back({engine::Time::FrameCount(), m_type});
    m_inner->Step_Play();
}

void RecordSteps(MatchHarness& h, std::vector<StepPlay>& plays)
{
    // Each real step moves into a wrapper that takes over its slot. The wrappers keep a reference
    // to plays, which must stay alive while h is stepped.
    for (auto& [type, step] : h.match->m_DicStep)
        step = std::make_unique<RecordingStep>(type, std::move(step), plays);
    // The current step object was replaced under the controller; the same kind stays current.
    h.match->m_Step = h.match->m_DicStep[h.match->m_StepType].get();
}

std::vector<StepType> Kinds(const std::vector<StepPlay>& plays)
{
    std::vector<StepType> kinds;
    for (const StepPlay& p : plays)
        kinds.push_back(p.step);
    return kinds;
}

