#include "game/match/steps/ConveyerBeltStep.h"

#include "game/board/Board.h"
#include "game/board/panels/ConveyerBeltPanel.h"
#include "game/match/MatchManager.h"

void ConveyerBeltStep::Step_Init() { m_MoveCnt = 0; }

void ConveyerBeltStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    m_MoveCnt = 0;
    if (Board::ListConveyerBeltPanel.empty()) {
        mm->SetStep(StepType::Chameleon);
        return;
    }
    // Every cell lifts its piece first, so each move below reads what its neighbour held.
    std::vector<ConveyerBeltPanel*> belts = Board::ListConveyerBeltPanel;
    for (ConveyerBeltPanel* belt : belts)
        belt->ConveyerBeltInItSetting();
    // Counted up front: a cell with nothing to carry completes inside its call.
    m_MoveCnt = static_cast<int>(belts.size());
    for (ConveyerBeltPanel* belt : belts)
        belt->ConveyerBeltMove([this] { --m_MoveCnt; });
}

void ConveyerBeltStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm || m_MoveCnt > 0)
        return;
    for (ConveyerBeltPanel* belt : Board::ListConveyerBeltPanel)
        belt->ConveyerBeltStop();
    mm->SetStep(StepType::Chameleon);
}
