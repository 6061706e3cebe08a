/*
 * Passes its burst and Complete to the ability manager; without a manager it completes within the
 * call, so the caller is not kept waiting.
 */
#include "game/board/items/BonusCrossItem.h"

#include "game/ability/AbilityManager.h"
#include "game/core/Debug.h"

void BonusCrossItem::Brust(std::function<void()> Complete)
{
    if (AbilityManager* ability = AbilityManager::Instance()) {
        ability->Ability_BonusCross(m_Board, std::move(Complete));
        return;
    }
    Util::Debug::LogError("BonusCrossItem: no ability manager; the piece only bursts");
    if (Complete)
        Complete();
}
