/*
 * Handles food pieces, which are collected through Take, while a burst only completes. KindOf
 * links the item type to the mission kind that MissionApply credits, and the activation hooks keep
 * the shared m_Count.
 */
#include "game/board/items/FoodItem.h"

#include "game/board/items/ObstacleSupport.h"

#include "engine/core/Object.h"

namespace {

engine::Task Co_Take(std::function<void()> Complete)
{
    // The sound and Complete come together, half a second after the task starts.
    co_await engine::WaitSeconds{0.5f};
    ObstacleSupport::Play("object_down");
    if (Complete)
        Complete();
}

} // namespace

MissionKind FoodItem::KindOf(ItemType type)
{
    switch (type) {
    case ItemType::Misson_Food1: return MissionKind::StrawberryCake;
    case ItemType::Misson_Food2: return MissionKind::ChocolatePiece;
    case ItemType::Misson_Food3: return MissionKind::MintCake;
    case ItemType::Misson_Food4: return MissionKind::Parfait;
    case ItemType::Misson_Food5: return MissionKind::WhiteCake;
    case ItemType::Misson_Food6: return MissionKind::Hamburger;
    default: return MissionKind::None;
    }
}

void FoodItem::Brust(std::function<void()> Complete)
{
    if (Complete)
        Complete();
}

void FoodItem::Take(std::function<void()> Complete)
{
    // An inactive piece runs no tasks; it is taken at once rather than never.
    if (!GetObject().ActiveInHierarchy() || !IsEnabled()) {
        // Here Complete runs before Take returns, so callers must be ready for it within the call
        // as well as later.
        if (Complete)
            Complete();
        return;
    }
    StartTask(Co_Take(std::move(Complete)));
}

void FoodItem::MissionApply()
{
    MissionKind kind = KindOf(m_ItemType);
    // A type outside the six foods has no kind of its own, so the base handles its mission.
    if (kind == MissionKind::None) {
        Item::MissionApply();
        return;
    }
    ObstacleSupport::Credit(*this, MissionType::Food, kind);
}

void FoodItem::OnActivate()
{
    Item::OnActivate();
    ++m_Count;
}

void FoodItem::OnDeactivate()
{
    Item::OnDeactivate();
    --m_Count;
}
