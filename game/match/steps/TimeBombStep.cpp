#include "game/match/steps/TimeBombStep.h"

void TimeBombStep::Step_Init()
{
    board = nullptr;
}
