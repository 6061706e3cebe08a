#include "game/match/steps/ConveyerBeltStep.h"

void ConveyerBeltStep::Step_Init()
{
    m_MoveCnt = 0;
}
