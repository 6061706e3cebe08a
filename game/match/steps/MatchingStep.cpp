#include "game/match/steps/MatchingStep.h"

void MatchingStep::Step_Init()
{
    MatchBrust = false;
    list_x.clear();
    list_y.clear();
    list_2x2.clear();
}
