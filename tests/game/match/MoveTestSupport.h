#pragma once

#include "tests/support/AcceptedSwaps.h"

#include "tests/support/MatchHarness.h"

#include "game/core/Stage.h"
#include "game/core/StateEnums.h"
#include "game/match/steps/BaseStep.h"

#include <cstdint>
#include <memory>

#include <string>
#include <utility>
#include <vector>

class Board;

// A full floor with spawning in every column and one goal that no move finishes.
Stage OpenGoalStage(int colours = 5, int moves = 30);

// A 9 x 9 board text: a green and blue checkerboard (no match anywhere) with red at the given cells.
std::string RedOnCheckerboard(const std::vector<std::pair<int, int>>& red);

// Presses the piece at (ax, ay) and drags onto (bx, by) through the pieces' own touch handlers.
void SwapByTouch(MatchHarness& h, int ax, int ay, int bx, int by);

// Steps until the move has resolved back to Wait; the frames it took, or -1 past maxFrames.
int StepUntilWait(MatchHarness& h, int maxFrames = 1200);

// When a step became current.
struct StepPlay {
    std::uint64_t frame;
    StepType step;
};

// Stands in for a real step, noting when it becomes current, and hands every call on.
class RecordingStep : public BaseStep {
public:
    RecordingStep(StepType type, std::unique_ptr<BaseStep> inner, std::vector<StepPlay>& plays);
    void Step_Init() override { m_inner->Step_Init(); }
    void Step_Play() override;
    void Step_Process() override { m_inner->Step_Process(); }

private:
    StepType m_type;
    std::unique_ptr<BaseStep> m_inner;
    std::vector<StepPlay>& m_plays;
};

// Wraps every step of the controller so that plays records each step that becomes current.
void RecordSteps(MatchHarness& h, std::vector<StepPlay>& plays);
// The kinds of the recorded plays, in order.
std::vector<StepType> Kinds(const std::vector<StepPlay>& plays);
