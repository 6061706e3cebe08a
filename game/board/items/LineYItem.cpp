/*
 * Runs the column ability for a single burst, a merged one for a butterfly or line partner, and
 * sets up the line mission credits. Unlike the cross piece, it refuses Line_C as a partner.
 */
#include "game/board/items/LineYItem.h"

#include "game/ability/AbilityManager.h"
#include "game/match/MissionManager.h"

void LineYItem::Brust(std::function<void()> Complete)
{
    StartBrust(&AbilityManager::Ability_LineY, "LineYItem", std::move(Complete));
}

bool LineYItem::CheckCombine(ItemType combinetype)
{
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y;
}

void LineYItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    AbilityManager* ability = BeginCombine(combinetype, Complete);
    if (!ability)
        return;
    switch (combinetype) {
    case ItemType::Butterfly: ability->Ability_LineYButterfly(std::move(Complete)); break;
    case ItemType::Line_X:
    // Row and column partners lead to the same ability, so the direction of either piece makes no
    // difference; only this piece's colour is passed.
    case ItemType::Line_Y: ability->Ability_LineLine(m_Color, std::move(Complete)); break;
    default: Finish(Complete); break;
    }
}

void LineYItem::MissionApply() { ApplyMissions(MissionKind::Line, {{ItemType::Line_X, MissionKind::Line_Line}, {ItemType::Line_Y, MissionKind::Line_Line}}); }

void LineYItem::SetColor(ColorType color)
{
    Item::SetColor(color);
    TintLineLight(color);
}
