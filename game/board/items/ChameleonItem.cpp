/*
 * Bursts with a flash and a sound, each behind its own switch, then calls Complete. Activation
 * raises the shared m_Count and deactivation lowers it, so the two hooks must stay paired.
 */
#include "game/board/items/ChameleonItem.h"

#include "game/ability/ItemEffect.h"
#include "game/board/items/ObstacleSupport.h"

void ChameleonItem::Brust(std::function<void()> Complete)
{
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        if (m_BrustEffect)
            ObstacleSupport::DefaultBurst(*this, ItemEffect::kFlash);
        if (m_BrustSound)
            ObstacleSupport::Play("combo1");
        if (Complete)
            Complete();
    });
}

void ChameleonItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void ChameleonItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
