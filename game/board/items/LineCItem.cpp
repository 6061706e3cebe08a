/*
 * Sends the cross piece's own burst and its merges with butterflies, lines and other crosses to
 * the ability manager, and names the mission credits that depend on the partner. A merge goes on
 * only if BeginCombine returns a manager.
 */
#include "game/board/items/LineCItem.h"

#include "game/ability/AbilityManager.h"
#include "game/match/MissionManager.h"

void LineCItem::Brust(std::function<void()> Complete)
{
    StartBrust(&AbilityManager::Ability_Cross, "LineCItem", std::move(Complete));
}

bool LineCItem::CheckCombine(ItemType combinetype)
{
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y
        || combinetype == ItemType::Line_C;
}

void LineCItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // Complete is passed by name and not moved, because the chosen branch below still has to hand
    // it on.
    AbilityManager* ability = BeginCombine(combinetype, Complete);
    if (!ability)
        return;
    switch (combinetype) {
    case ItemType::Butterfly: ability->Ability_CrossButterfly(std::move(Complete)); break;
    case ItemType::Line_X:
    case ItemType::Line_Y:
    // Both line directions and another cross share one ability, which gets only this piece's
    // colour.
    case ItemType::Line_C: ability->Ability_CrossLine(m_Color, std::move(Complete)); break;
    default: Finish(Complete); break;
    }
}

void LineCItem::MissionApply()
{
    ApplyMissions(MissionKind::Cross, {{ItemType::Line_X, MissionKind::Cross_Line},
                                       {ItemType::Line_Y, MissionKind::Cross_Line},
                                       {ItemType::Line_C, MissionKind::Cross_Cross}});
}

void LineCItem::SetColor(ColorType color)
{
    Item::SetColor(color);
    TintLineLight(color);
}
