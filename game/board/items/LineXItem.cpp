/*
 * Runs the row ability when the piece bursts alone and a merged ability when it is combined with a
 * butterfly or a line piece. Each path either calls the completion or hands it to the ability,
 * also when there is no ability manager. MissionApply reads the partner type afterwards to decide
 * on the extra line credit.
 */
#include "game/board/items/LineXItem.h"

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

void LineXItem::OnCreate()
{
    Item::OnCreate();
    Light = ItemLight::Find(GetObject());
}

void LineXItem::Brust(std::function<void()> Complete) { StartTask(Co_Brust(std::move(Complete))); }

engine::Task LineXItem::Co_Brust(std::function<void()> Complete)
{
    // A missing manager costs only the row clear: the completion below still runs, so a caller
    // waiting for this burst can go on.
    if (AbilityManager* ability = AbilityManager::Instance())
        ability->Ability_LineX(m_Board, m_Color);
    else
        Util::Debug::LogError("LineXItem: no ability manager; the piece only bursts");
    if (Complete)
        Complete();
    co_await engine::WaitFrame{};
}

bool LineXItem::CheckCombine(ItemType combinetype)
{
    return combinetype == ItemType::Butterfly || combinetype == ItemType::Line_X || combinetype == ItemType::Line_Y;
}

void LineXItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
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
    case ItemType::Butterfly: ability->Ability_LineXButterfly(std::move(Complete)); break;
    case ItemType::Line_X:
    case ItemType::Line_Y: ability->Ability_LineLine(m_Color, std::move(Complete)); break;
    default:
        if (Complete)
            Complete();
        break;
    }
}

void LineXItem::MissionApply()
{
    if (m_MissionApplied)
        return;
    Item::MissionApply();
    Credit(*this, MissionKind::Line);
    // A line merged with another line earns two credits, Line and then Line_Line; with a butterfly
    // it earns only the first.
    if (m_Conbinetype == ItemType::Line_X || m_Conbinetype == ItemType::Line_Y)
        Credit(*this, MissionKind::Line_Line);
}

void LineXItem::SetColor(ColorType color)
{
    Item::SetColor(color);
    // Line pieces share one sheet of six colour frames.
    if (Light && color != ColorType::None)
        ItemLight::Tint(Light, color, static_cast<float>(static_cast<int>(color) - 1) / 6.0f);
}
