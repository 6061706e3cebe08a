/*
 * Hands the bomb's bursts and combinations to the ability manager and gives it Complete, so the
 * ability reports the end. CheckCombine accepts the partners for which CombineBrust has a branch
 * of its own. Mission credit and the tint of the light are set here too.
 */
#include "game/board/items/BombItem.h"

#include "game/ability/AbilityManager.h"
#include "game/board/items/ItemLight.h"
#include "game/core/Debug.h"
#include "game/match/MissionManager.h"

void BombItem::Brust(std::function<void()> Complete)
{
    // The bomb calls Complete itself, after its flash.
    if (AbilityManager* ability = AbilityManager::Instance()) {
        ability->Ability_Bomb(m_Board, this, 1, std::move(Complete));
        return;
    }
    Util::Debug::LogError("BombItem: no ability manager; the piece only bursts");
    Finish(Complete);
}

bool BombItem::CheckCombine(ItemType combinetype)
{
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y
        || combinetype == ItemType::Line_C || combinetype == ItemType::Bomb;
}

void BombItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // This must run before the switch, because the branches move Complete away. On null there is
    // no ability to call, so the method ends here.
    AbilityManager* ability = BeginCombine(combinetype, Complete);
    if (!ability)
        return;
    switch (combinetype) {
    case ItemType::Butterfly: ability->Ability_BombButterfly(std::move(Complete)); break;
    // Both line directions share one ability, and the partner's direction is not passed on.
    case ItemType::Line_X:
    case ItemType::Line_Y: ability->Ability_BombLine(m_Color, std::move(Complete)); break;
    case ItemType::Line_C: ability->Ability_BombCross(m_Color, std::move(Complete)); break;
    case ItemType::Bomb: ability->Ability_BombBomb(m_Board, 3, std::move(Complete)); break;
    // A partner without a branch still finishes, so the caller is not left waiting for Complete.
    default: Finish(Complete); break;
    }
}

void BombItem::MissionApply()
{
    ApplyMissions(MissionKind::Bomb, {{ItemType::Line_X, MissionKind::Bomb_Line},
                                      {ItemType::Line_Y, MissionKind::Bomb_Line},
                                      {ItemType::Line_C, MissionKind::Bomb_Cross},
                                      {ItemType::Bomb, MissionKind::Bomb_Bomb}});
}

void BombItem::SetColor(ColorType color)
{
    // On a sheet of 4 by 4 tiles, frame 6 gives the share 6 / 16 = 0.375. A piece with no colour
    // skips this tint.
    Item::SetColor(color);
    // The bomb's light always starts on its own frame of the sheet.
    if (Light && color != ColorType::None)
        ItemLight::Tint(Light, color, ItemLight::FrameShare(Light, 6));
}
