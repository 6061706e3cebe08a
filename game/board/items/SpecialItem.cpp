/*
 * Gives the pieces built on it their shared steps for bursting, combining, tinting and mission
 * credit. Where no ability manager exists, the completion callback still runs, so a caller waiting
 * for it is not left hanging. ApplyMissions compares against the partner recorded by the base
 * combine, so the combo credit depends on BeginCombine having run first.
 */
#include "game/board/items/SpecialItem.h"

#include "game/ability/AbilityManager.h"
#include "game/board/items/ItemLight.h"
#include "game/core/Debug.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"

#include <string>

void SpecialItem::OnCreate()
{
    Item::OnCreate();
    Light = ItemLight::Find(GetObject());
}

void SpecialItem::StartBrust(void (AbilityManager::*ability)(Board*, ColorType), const char* who,
                             std::function<void()> Complete)
{
    StartTask(Co_Brust(ability, who, std::move(Complete)));
}

engine::Task SpecialItem::Co_Brust(void (AbilityManager::*ability)(Board*, ColorType), const char* who,
                                   std::function<void()> Complete)
{
    if (AbilityManager* manager = AbilityManager::Instance())
        (manager->*ability)(m_Board, m_Color);
    else
        Util::Debug::LogError(std::string(who) + ": no ability manager; the piece only bursts");
    // Completion follows the ability call directly and comes before the frame wait, so Complete
    // can run while effects the ability started are still going.
    Finish(Complete);
    co_await engine::WaitFrame{};
}

AbilityManager* SpecialItem::BeginCombine(ItemType combinetype, std::function<void()>& Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    AbilityManager* ability = AbilityManager::Instance();
    if (!ability)
        Finish(Complete);
    return ability;
}

void SpecialItem::ApplyMissions(MissionKind own, std::initializer_list<ComboCredit> combos)
{
    if (m_MissionApplied)
        return;
    Item::MissionApply();
    MissionManager* missions = MissionManager::Instance();
    if (!missions)
        return;
    missions->MissionApply(&GetObject(), MissionType::OrderS, own);
    // The first entry that matches the recorded partner ends the search, so one piece earns at
    // most one combo credit.
    for (const ComboCredit& combo : combos) {
        if (m_Conbinetype == combo.partner) {
            missions->MissionApply(&GetObject(), MissionType::OrderS, combo.kind);
            break;
        }
    }
}

void SpecialItem::TintLineLight(ColorType color)
{
    // Colour value 1 gives 0/6 = 0 and value 4 gives 3/6 = 0.5. None is skipped because it has no
    // frame.
    if (Light && color != ColorType::None)
        ItemLight::Tint(Light, color, static_cast<float>(static_cast<int>(color) - 1) / 6.0f);
}

void SpecialItem::Finish(std::function<void()>& Complete)
{
    if (Complete)
        Complete();
}
