#include "game/match/steps/BearJumpStep.h"

void BearJumpStep::Step_Init()
{
    Bears.clear();
    JumpCnt = 0;
    board = nullptr;
    top_board = nullptr;
}
