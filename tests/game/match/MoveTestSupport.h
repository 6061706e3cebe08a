#pragma once

#include "tests/support/MatchHarness.h"

#include "game/core/Stage.h"

#include <string>
#include <utility>
#include <vector>

// A full floor with spawning in every column and one goal that no move finishes.
Stage OpenGoalStage(int colours = 5, int moves = 30);

// A 9 x 9 board text: a green and blue checkerboard (no match anywhere) with red at the given cells.
std::string RedOnCheckerboard(const std::vector<std::pair<int, int>>& red);

// Presses the piece at (ax, ay) and drags onto (bx, by) through the pieces' own touch handlers.
void SwapByTouch(MatchHarness& h, int ax, int ay, int bx, int by);

// Steps until the move has resolved back to Wait; the frames it took, or -1 past maxFrames.
int StepUntilWait(MatchHarness& h, int maxFrames = 1200);
