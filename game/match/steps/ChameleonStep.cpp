#include "game/match/steps/ChameleonStep.h"

void ChameleonStep::Step_Init()
{
    board = nullptr;
    AnimCnt = 0;
}
