#include "game/match/steps/MagicColorStep.h"

void MagicColorStep::Step_Init()
{
    AnimCnt = 0;
}
