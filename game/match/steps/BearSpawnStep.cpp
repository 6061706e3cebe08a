/*
 * Places new jelly bears on start cells when enough moves have passed and the stage has room for
 * more. Step_Play checks the conditions, collects the usable start panels and draws from them at
 * random, replacing the piece in each chosen cell. SpwanCnt counts the bears still growing; once
 * it is 0, Step_Play or Step_Process hands on to the mission step.
 */
#include "game/match/steps/BearSpawnStep.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/board/items/JellyBearItem.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <algorithm>

void BearSpawnStep::Step_Init()
{
    List_PanelIndex.clear();
    SpwanCnt = 0;
    Bear_Interval = 0;
}

namespace {

bool IsSpecial(ItemType t)
{
    return t == ItemType::Line_X || t == ItemType::Line_Y || t == ItemType::Line_C || t == ItemType::Bomb ||
        t == ItemType::Rainbow || t == ItemType::Butterfly;
}

} // namespace

void BearSpawnStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance();
    if (!mm || !mm->m_CSD) {
        SpecialItemStep_After();
        return;
    }
    const Stage& stage = *mm->m_CSD;
    bool bearDone = stage.isBearMission && missions && missions->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
    if (Board::ListBearStartPanel.empty() || bearDone) {
        SpecialItemStep_After();
        return;
    }
    // The counter does not advance while the field holds its full number of bears, because the
    // first test ends the condition. With an interval of 3, two counted moves hand on and the
    // third spawns.
    if (JellyBearItem::m_Count >= stage.Bear_MaxExist || ++Bear_Interval < stage.Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    Bear_Interval = 0;

    List_PanelIndex.clear();
    for (int i = 0; i < static_cast<int>(Board::ListBearStartPanel.size()); ++i) {
        Panel* p = Board::ListBearStartPanel[static_cast<std::size_t>(i)];
        // Cells without a piece are left out here, since the loop below reads the piece's type
        // without a test.
        if (p && p->m_Board && p->m_Board->m_item)
            List_PanelIndex.push_back(i);
    }
    // With a limit of 5, 3 bears present and a spawn count of 4, this gives min(2, 4) = 2. A spawn
    // count of 0 is raised to 1.
    int wanted = std::min(stage.Bear_MaxExist - JellyBearItem::m_Count, std::max(stage.Bear_SpawnCnt, 1));
    int spawned = 0;
    while (spawned < wanted && !List_PanelIndex.empty()) {
        int pick = engine::Random::Range(0, static_cast<int>(List_PanelIndex.size()));
        Panel* panel = Board::ListBearStartPanel[static_cast<std::size_t>(List_PanelIndex[static_cast<std::size_t>(pick)])];
        // The candidate is removed before it is judged, so each panel is drawn at most once and
        // the loop must end even when candidates are refused.
        List_PanelIndex.erase(List_PanelIndex.begin() + pick);
        Board* cell = panel->m_Board;
        ItemType kind = cell->m_item->m_ItemType;
        if (kind == ItemType::JellyBear)
            continue;
        // A special piece keeps its cell while another candidate is left.
        if (IsSpecial(kind) && !List_PanelIndex.empty())
            continue;
        ColorType color = ColorType::Rnd;
        // Seeded colours are used up from the front, one per attempt. When the last is taken the
        // seed flag falls, and later bears get ColorType::Rnd again.
        if (Board::IsTutorialSeed && !Board::ListSeed.empty()) {
            color = Board::ListSeed.front();
            Board::ListSeed.erase(Board::ListSeed.begin());
            if (Board::ListSeed.empty())
                Board::IsTutorialSeed = false;
        }
        Item* bear = cell->GenItem(ItemType::JellyBear, color, false, false);
        if (!bear)
            continue;
        ++spawned;
        ++SpwanCnt;
        SoundManager::Instance().PlayEffect("bear_jump");
        panel->PlaySpriteTweenScale(1.5f);
        engine::Transform& t = bear->GetTransform();
        // Older tweens on this transform are stopped first, or they could keep writing to it while
        // the bear grows from nothing.
        engine::Tweens::Kill(t);
        t.SetLocalScale({0, 0, 0});
        engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack).OnComplete([this, cell] {
            cell->IsMatchingCheck = true;
            --SpwanCnt;
        });
    }
    // If no bear was placed there is no animation to wait for, and the step hands on within the
    // same call.
    if (SpwanCnt <= 0)
        SpecialItemStep_After();
}

void BearSpawnStep::Step_Process()
{
    if (SpwanCnt <= 0)
        SpecialItemStep_After();
}
