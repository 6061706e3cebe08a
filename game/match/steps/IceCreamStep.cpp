#include "game/match/steps/IceCreamStep.h"

void IceCreamStep::Step_Init()
{
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
}
