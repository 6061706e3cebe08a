/*
 * Bursts with an effect and a sound and completes within the same call, while activation and
 * deactivation keep a count shared by all spirals.
 */
#include "game/board/items/SpiralItem.h"

#include "game/ability/EffectManager.h"
#include "game/board/items/ObstacleSupport.h"

void SpiralItem::Brust(std::function<void()> Complete)
{
    if (EffectManager* effects = EffectManager::Instance())
        effects->SpiralEffect(ObstacleSupport::CellPos(*this));
    ObstacleSupport::Play("spiral_destroy");
    if (Complete)
        Complete();
}

void SpiralItem::MissionApply() { ObstacleSupport::Credit(*this, MissionType::OrderN, MissionKind::Spiral); }

void SpiralItem::OnActivate()
{
    Item::OnActivate();
    // Paired with the decrement in OnDeactivate; the count drifts if either override is bypassed.
    ++m_Count;
}

void SpiralItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
