#include "game/board/items/MysteryItem.h"

#include "game/ability/ItemEffect.h"
#include "game/board/items/ObstacleSupport.h"

void MysteryItem::Brust(std::function<void()> Complete)
{
    // What it turns into is the board's; the burst only shows and sounds.
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        if (m_BrustEffect)
            ObstacleSupport::DefaultBurst(*this, ItemEffect::kPowder);
        if (m_BrustSound)
            ObstacleSupport::Play("combo1");
        if (Complete)
            Complete();
    });
}

bool MysteryItem::CheckCombine(ItemType) { return false; }

void MysteryItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base is given no completion: this piece reports once, from its own task.
    Item::CombineBrust(combinetype, nullptr);
    ObstacleSupport::WorkThenFrame(*this, [Complete = std::move(Complete)] {
        if (Complete)
            Complete();
    });
}

void MysteryItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void MysteryItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
