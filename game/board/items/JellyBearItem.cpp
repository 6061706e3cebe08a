/*
 * Bursts a jelly bear with a flash and a sound, credits it to the bear mission through the shared
 * helper, and keeps the count of active bears in step with activation and deactivation.
 */
#include "game/board/items/JellyBearItem.h"

#include "game/ability/ItemEffect.h"
#include "game/board/items/ItemEyeAni.h"
#include "game/board/items/ObstacleSupport.h"

#include "engine/core/Object.h"

void JellyBearItem::Brust(std::function<void()> Complete)
{
    ObstacleSupport::WorkThenFrame(*this, [this, Complete = std::move(Complete)] {
        ObstacleSupport::DefaultBurst(*this, ItemEffect::kFlash);
        ObstacleSupport::Play("bear_destroy");
        if (Complete)
            Complete();
    });
}

void JellyBearItem::MissionApply() { ObstacleSupport::Credit(*this, MissionType::Bear, MissionKind::Bear); }

void JellyBearItem::OnCreate()
{
    // The eyes are looked up before the base runs, so a sprite set during the base step would
    // already reach them.
    m_EyeAni = GetObject().GetComponentInChildren<ItemEyeAni>(true);
    Item::OnCreate();
}

void JellyBearItem::SetSprite(int index)
{
    Item::SetSprite(index);
    if (m_EyeAni)
        m_EyeAni->SetColor(index);
}

void JellyBearItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void JellyBearItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
