/*
 * Counts moves without a hit on ice cream and, when an interval is reached, turns one normal piece
 * beside a source into a new block. Step_Play does all of this in a single call and hands on to
 * the conveyor step without waiting for the growth tween. The shared flag m_IceCreamBrust reports
 * a hit; it restarts both counters in place of counting the move.
 */
#include "game/match/steps/IceCreamStep.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/board/panels/IceCreamCreatorPanel.h"
#include "game/board/panels/IceCreamPanel.h"
#include "game/core/SoundManager.h"
#include "game/core/Stage.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

#include <utility>
#include <vector>

void IceCreamStep::Step_Init()
{
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    bool blocks = IceCreamPanel::m_Count > 0;
    bool creators = IceCreamCreatorPanel::m_Count > 0;
    if ((blocks || creators) && mm->m_CSD) {
        if (IceCreamPanel::m_IceCreamBrust) {
            // The flag is used up here, so one hit excuses one move only.
            IceCreamPanel::m_IceCreamBrust = false;
            IceCream_Interval = 0;
            IceCreamCreator_Interval = 0;
        } else {
            if (blocks)
                ++IceCream_Interval;
            if (creators)
                ++IceCreamCreator_Interval;
            // Either counter can trigger the growth, and both restart after it. With intervals of
            // 3 and 5 and both kinds present, the third counted move grows a block and the
            // creators' count of 3 is lost too.
            if (IceCream_Interval >= mm->m_CSD->IceCream_Interval ||
                IceCreamCreator_Interval >= mm->m_CSD->IceCreamCreator_Interval) {
                IceCream_Interval = 0;
                IceCreamCreator_Interval = 0;
                Grow();
            }
        }
    }
    mm->SetStep(StepType::ConveyerBelt);
}

void IceCreamStep::Grow()
{
    // Grow is called only from Step_Play, after the controller and its stage data were found, so
    // mm is not tested again.
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    // Every free neighbour of every source is one entry; a cell may stand several times.
    std::vector<std::pair<Board*, int>> entries;
    for (Board* cell : mm->m_ListBoard) {
        if (cell->IsPanelCage())
            continue;
        for (Panel* p : cell->m_listPanel) {
            bool creator = p->m_PanelType == PanelType::IceCream_Creator;
            if (p->m_PanelType != PanelType::IceCream_Block && !creator)
                continue;
            // A new block inherits the layers of its source: a block with Defence 3 passes on 3,
            // while a creator passes on 1.
            int layers = creator ? 1 : std::max(1, p->Defence);
            for (Board* n : {cell->Top(), cell->Bottom(), cell->Left(), cell->Right()})
                if (n && n->IsNowItemBrust() && n->m_item->m_ItemType == ItemType::Normal && n->IsPanelDestory() &&
                    !n->IsConveyerBeltBoard)
                    entries.emplace_back(n, layers);
        }
    }
    if (entries.empty())
        return;
    // Repeated entries weight the draw. A cell touching two sources, among five entries in all, is
    // chosen with a chance of 2 in 5.
    auto [target, layers] = entries[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(entries.size())))];
    target->ItemDestroy();
    target->GenPanel(PanelType::IceCream_Block, layers, 0, "");
    if (Panel* grown = target->GetPanel(PanelType::IceCream_Block)) {
        engine::Transform& t = grown->GetTransform();
        t.SetLocalScale({0.25f, 0.25f, 0.25f});
        engine::Tweens::Scale(t, 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
    }
    // The goal grows by the layers added, so a block of 3 layers raises the mission count by 3.
    if (MissionManager* missions = MissionMgr ? MissionMgr : MissionManager::Instance())
        missions->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, layers);
    SoundManager::Instance().PlayEffect("icecream_grows");
}
