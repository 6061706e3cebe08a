#include "game/match/steps/ConveyerBeltStep.h"

#include "game/board/Board.h"
#include "game/match/MatchManager.h"

void ConveyerBeltStep::Step_Init() { m_MoveCnt = 0; }

void ConveyerBeltStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    // Belts carry pieces once their panels can move; until then a move leaves them standing.
    m_MoveCnt = 0;
    mm->SetStep(StepType::Chameleon);
}

void ConveyerBeltStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (mm && m_MoveCnt <= 0)
        mm->SetStep(StepType::Chameleon);
}
