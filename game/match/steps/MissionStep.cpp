/*
 * Picks the step that follows a move, testing in a fixed order and leaving at the first hit:
 * flagged cells, goals met, goals failed, then waiting for the player.
 */
#include "game/match/steps/MissionStep.h"

#include "game/board/Board.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include <algorithm>

void MissionStep::Step_Play()
{
    isItemStep = false;
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance();
    if (!mm)
        return;
    // The goals are judged only when no cell is flagged, so a pending match still counts towards
    // them.
    if (std::any_of(mm->m_ListBoard.begin(), mm->m_ListBoard.end(), [](const Board* b) { return b->IsMatchingCheck; })) {
        mm->SetStep(StepType::Matching);
        return;
    }
    if (!missions) {
        mm->SetStep(StepType::Wait);
        return;
    }
    // The clear comes first: a move that finishes the last goal wins even on its last move.
    if (missions->CheckMissionClear()) {
        mm->SetStep(StepType::Clear);
        return;
    }
    if (missions->CheckMissionFail()) {
        // The step does not change here; the animation's callback switches to Fail.
        missions->StartTask(missions->MissionFailAnimation([mm] { mm->SetStep(StepType::Fail); }));
        return;
    }
    mm->SetStep(StepType::Wait);
}
