/*
 * Looks for a time bomb whose count has reached zero, records it for the mission manager and
 * passes control on to the IceCream step whether or not one was found.
 */
#include "game/match/steps/TimeBombStep.h"

#include "game/board/Board.h"
#include "game/board/items/TimeBombItem.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

void TimeBombStep::Step_Init() { board = nullptr; }

void TimeBombStep::Step_Play()
{
    if (SpecialItmeStep_Before())
        return;
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance();
    // The static count spares the walk over the board when there are no bombs.
    if (TimeBombItem::m_Count > 0 && mm && missions) {
        for (Board* b : mm->m_ListBoard) {
            auto* bomb = dynamic_cast<TimeBombItem*>(b->m_item);
            // A bomb at 1 is passed over, one at 0 is taken; the first in list order wins.
            if (bomb && bomb->m_Value <= 0) {
                board = b;
                missions->IsTimeBombOver = true;
                missions->TimeBombOver = bomb;
                break;
            }
        }
    }
    if (mm)
        mm->SetStep(StepType::IceCream);
}
