/*
 * Passes its burst and Complete to the ability manager; without a manager it logs and completes at
 * once, so the caller can go on.
 */
#include "game/board/items/BonusBombItem.h"

#include "game/ability/AbilityManager.h"
#include "game/core/Debug.h"

void BonusBombItem::Brust(std::function<void()> Complete)
{
    if (AbilityManager* ability = AbilityManager::Instance()) {
        ability->Ability_BonusBomb(m_Board, 1, std::move(Complete));
        return;
    }
    Util::Debug::LogError("BonusBombItem: no ability manager; the piece only bursts");
    if (Complete)
        Complete();
}
