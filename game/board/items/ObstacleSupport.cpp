/*
 * Gives obstacle pieces a shared way to run burst work, credit a mission, and play effects and
 * sounds. Effects are skipped when there is no effect manager or default effect, while work handed
 * to WorkThenFrame still goes ahead.
 */
#include "game/board/items/ObstacleSupport.h"

#include "game/ability/EffectManager.h"
#include "game/ability/ItemEffect.h"
#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/core/SoundManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace {

engine::Task Co_WorkThenFrame(std::function<void()> work)
{
    work();
    co_await engine::WaitFrame{};
}

} // namespace

void ObstacleSupport::WorkThenFrame(Item& item, std::function<void()> work)
{
    if (!work)
        return;
    if (!item.GetObject().ActiveInHierarchy() || !item.IsEnabled()) {
        work();
        return;
    }
    item.StartTask(Co_WorkThenFrame(std::move(work)));
}

void ObstacleSupport::Credit(Item& item, MissionType type, MissionKind kind)
{
    if (item.m_MissionApplied)
        return;
    // The qualified name runs only the base version. A virtual call would reach an override such
    // as JellyBearItem::MissionApply, which calls Credit again and could recurse without end.
    item.Item::MissionApply();
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionApply(&item.GetObject(), type, kind);
}

engine::Vec3 ObstacleSupport::CellPos(const Item& item)
{
    return item.m_Board ? item.m_Board->GetBoardPos() : item.GetTransform().Position();
}

void ObstacleSupport::DefaultBurst(const Item& item, std::uint8_t parts)
{
    EffectManager* effects = EffectManager::Instance();
    if (!effects)
        return;
    if (ItemEffect* effect = effects->GetDefaultEffect())
        effect->DefaultBrustEffect(CellPos(item), item.m_Color, parts);
}

void ObstacleSupport::Play(const char* clip) { SoundManager::Instance().PlayEffect(clip); }
