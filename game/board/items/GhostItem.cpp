#include "game/board/items/GhostItem.h"

#include "game/ability/AbilityManager.h"
#include "game/core/Debug.h"

void GhostItem::Brust(std::function<void()> Complete)
{
    if (AbilityManager* ability = AbilityManager::Instance()) {
        ability->Ability_Ghost(m_Board, std::move(Complete), false);
        return;
    }
    Util::Debug::LogError("GhostItem: no ability manager; the piece only bursts");
    if (Complete)
        Complete();
}

bool GhostItem::CheckCombine(ItemType) { return true; }

void GhostItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    AbilityManager* ability = AbilityManager::Instance();
    // A partner's own part (no kind) only completes.
    if (!ability || combinetype == ItemType::None) {
        if (Complete)
            Complete();
        return;
    }
    ability->Ability_Ghost(m_Board, std::move(Complete), true);
}
