#include "game/board/items/LineCItem.h"

#include "game/ability/AbilityManager.h"
#include "game/board/items/ItemLight.h"
#include "game/core/Debug.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"

namespace {

void Credit(Item& piece, MissionKind kind)
{
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionApply(&piece.GetObject(), MissionType::OrderS, kind);
}

} // namespace

void LineCItem::OnCreate()
{
    Item::OnCreate();
    Light = ItemLight::Find(GetObject());
}

void LineCItem::Brust(std::function<void()> Complete) { StartTask(Co_Brust(std::move(Complete))); }

engine::Task LineCItem::Co_Brust(std::function<void()> Complete)
{
    if (AbilityManager* ability = AbilityManager::Instance())
        ability->Ability_Cross(m_Board, m_Color);
    else
        Util::Debug::LogError("LineCItem: no ability manager; the piece only bursts");
    if (Complete)
        Complete();
    co_await engine::WaitFrame{};
}

bool LineCItem::CheckCombine(ItemType combinetype)
{
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y
        || combinetype == ItemType::Line_C;
}

void LineCItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    AbilityManager* ability = AbilityManager::Instance();
    if (!ability) {
        if (Complete)
            Complete();
        return;
    }
    switch (combinetype) {
    case ItemType::Butterfly: ability->Ability_CrossButterfly(std::move(Complete)); break;
    case ItemType::Line_X:
    case ItemType::Line_Y:
    case ItemType::Line_C: ability->Ability_CrossLine(m_Color, std::move(Complete)); break;
    default:
        if (Complete)
            Complete();
        break;
    }
}

void LineCItem::MissionApply()
{
    if (m_MissionApplied)
        return;
    Item::MissionApply();
    Credit(*this, MissionKind::Cross);
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y)
        Credit(*this, MissionKind::Cross_Line);
    else if (m_Conbinetype == ItemType::Line_C)
        Credit(*this, MissionKind::Cross_Cross);
}

void LineCItem::SetColor(ColorType color)
{
    Item::SetColor(color);
    // Line pieces share one sheet of six colour frames.
    if (Light && color != ColorType::None)
        ItemLight::Tint(Light, color, static_cast<float>(static_cast<int>(color) - 1) / 6.0f);
}
