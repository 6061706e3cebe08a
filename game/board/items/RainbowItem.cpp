/*
 * Clears pieces through the rainbow abilities, alone or with a partner, and credits the matching
 * missions. A single burst holds its cell with IsDropAnim from Brust until the ability reports
 * done, and the same callback passes completion on to the caller. A merge does not touch that flag
 * here; it picks an ability by partner type and hands the completion over. MissionApply later uses
 * the recorded partner for a second credit.
 */
#include "game/board/items/RainbowItem.h"

#include "game/ability/AbilityManager.h"
#include "game/board/Board.h"
#include "game/core/Debug.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

void Credit(Item& piece, MissionKind kind)
{
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionApply(&piece.GetObject(), MissionType::OrderS, kind);
}

} // namespace

void RainbowItem::OnCreate()
{
    Item::OnCreate();
    m_AuraEffect = GetObject().FindChild("Aura");
}

void RainbowItem::Init(Board* board, ItemType type, ColorType color)
{
    Item::Init(board, type, color);
    GetTransform().SetLocalScale({1, 1, 1});
    if (m_AuraEffect) {
        // A tween left over from an earlier life could go on turning the aura after the reset, so
        // it is ended first.
        engine::Tweens::Kill(*m_AuraEffect);
        m_AuraEffect->GetTransform().SetLocalEuler({0, 0, 0});
    }
}

void RainbowItem::Brust(std::function<void()> Complete)
{
    // Nothing falls into or out of the cell while the rainbow works.
    if (m_Board)
        m_Board->IsDropAnim = true;
    StartTask(Co_Brust(std::move(Complete)));
}

engine::Task RainbowItem::Co_Brust(std::function<void()> Complete)
{
    Board* cell = m_Board;
    // The callback holds the cell itself and not m_Board, because the ability may finish after the
    // piece has left the cell; the flag must be cleared on the cell where it was set.
    auto done = [cell, Complete] {
        if (Complete)
            Complete();
        // The cell is released after Complete, so it is still held while the caller's own work
        // runs.
        if (cell)
            cell->IsDropAnim = false;
    };
    if (AbilityManager* ability = AbilityManager::Instance()) {
        ability->Ability_Rainbow(cell, done);
    } else {
        Util::Debug::LogError("RainbowItem: no ability manager; the piece only bursts");
        done();
    }
    co_await engine::WaitFrame{};
}

bool RainbowItem::CheckCombine(ItemType combinetype)
{
    switch (combinetype) {
    case ItemType::Normal:
    case ItemType::Butterfly:
    case ItemType::Line_X:
    case ItemType::Line_Y:
    case ItemType::Line_C:
    case ItemType::Bomb:
    case ItemType::Rainbow:
    case ItemType::JellyBear:
    case ItemType::TimeBomb:
    case ItemType::Mystery:
    case ItemType::Chameleon:
    case ItemType::JellyMon:
    case ItemType::Key: return true;
    default: return false;
    }
}

void RainbowItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    AbilityManager* ability = AbilityManager::Instance();
    // The partner is checked again here, so the default branch below is reached only by accepted
    // types without an ability of their own, such as Normal, Key or Mystery.
    if (!ability || !CheckCombine(combinetype)) {
        if (Complete)
            Complete();
        return;
    }
    switch (combinetype) {
    case ItemType::Butterfly: ability->Ability_RainbowButterfly(m_Board, std::move(Complete)); break;
    case ItemType::Line_X:
    case ItemType::Line_Y: ability->Ability_RainbowLine(m_Board, std::move(Complete)); break;
    case ItemType::Line_C: ability->Ability_RainbowCross(m_Board, std::move(Complete)); break;
    case ItemType::Bomb: ability->Ability_RainbowBomb(m_Board, std::move(Complete)); break;
    case ItemType::Rainbow: ability->Ability_RainbowRainbow(m_Board, std::move(Complete)); break;
    default: ability->Ability_RainbowNormal(m_Board, std::move(Complete)); break;
    }
}

void RainbowItem::MissionApply()
{
    if (m_MissionApplied)
        return;
    Item::MissionApply();
    Credit(*this, MissionKind::Rainbow);
    // A Bomb partner gives two credits, Rainbow and Rainbow_Bomb. A butterfly or plain partner has
    // no kind of its own here and leaves just the first.
    switch (m_Conbinetype) {
    case ItemType::Line_X:
    case ItemType::Line_Y: Credit(*this, MissionKind::Rainbow_Line); break;
    case ItemType::Line_C: Credit(*this, MissionKind::Rainbow_Cross); break;
    case ItemType::Bomb: Credit(*this, MissionKind::Rainbow_Bomb); break;
    case ItemType::Rainbow: Credit(*this, MissionKind::Rainbow_Rainbow); break;
    default: break;
    }
}
