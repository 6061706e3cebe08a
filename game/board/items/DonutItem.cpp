/*
 * Bursts with an effect and a sound, credits the donut mission, and keeps the shared m_Count in
 * step with activation and deactivation.
 */
#include "game/board/items/DonutItem.h"

#include "game/ability/EffectManager.h"
#include "game/board/items/ObstacleSupport.h"

void DonutItem::Brust(std::function<void()> Complete)
{
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        // Without an effect manager only the effect is left out; the sound and Complete still
        // follow.
        if (EffectManager* effects = EffectManager::Instance())
            effects->DonutEffect(ObstacleSupport::CellPos(*this));
        ObstacleSupport::Play("defense_destroy");
        if (Complete)
            Complete();
    });
}

void DonutItem::MissionApply() { ObstacleSupport::Credit(*this, MissionType::OrderN, MissionKind::Donut); }

void DonutItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void DonutItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
