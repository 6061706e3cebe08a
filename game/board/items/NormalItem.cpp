/*
 * Bursts a plain piece with an optional effect and sound, works out its score and credits its
 * colour to the order mission. Brust and CombineBrust each start a task that calls the completion
 * and then waits one frame. The piece accepts no partner itself, and its CombineBrust only reports
 * back, without effect or sound.
 */
#include "game/board/items/NormalItem.h"

#include "game/ability/EffectManager.h"
#include "game/board/Board.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"
#include "game/match/MissionManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

int NormalItem::GetDestoryScore(bool combo)
{
    if (!m_BrustScore)
        return 0;
    MatchManager* mm = MatchMgr();
    // If DestoryScore is 10 and the combo count is 3, the result is 30; without the combo flag or
    // a match manager it stays 10.
    return combo && mm ? DestoryScore * mm->ComboCnt : DestoryScore;
}

void NormalItem::Brust(std::function<void()> Complete) { StartTask(Co_Brust(std::move(Complete))); }

engine::Task NormalItem::Co_Brust(std::function<void()> Complete)
{
    // The rainbow's flag belongs to this one burst, shown or not.
    bool rainbow = m_isRainbowBurst;
    m_isRainbowBurst = false;
    if (m_BrustEffect) {
        if (rainbow)
            RainbowBurstEffect();
        else
            PieceEffect();
    }
    if (m_BrustSound)
        SoundManager::Instance().PlayEffect("combo1");
    if (Complete)
        Complete();
    co_await engine::WaitFrame{};
}

void NormalItem::PieceEffect()
{
    EffectManager* fx = EffectManager::Instance();
    if (!fx)
        return;
    // The cell's position comes first, so a piece standing away from its cell still shows the
    // effect on the cell.
    engine::Vec3 pos = m_Board ? m_Board->GetBoardPos() : GetTransform().Position();
    fx->PieceEffect(pos, m_Color);
}

void NormalItem::RainbowBurstEffect() { PieceEffect(); }

bool NormalItem::CheckCombine(ItemType) { return false; }

void NormalItem::CombineBrust(ItemType combinetype, std::function<void()> Complete)
{
    // The base only ends the focus and records the partner; completion is ours.
    Item::CombineBrust(combinetype, nullptr);
    StartTask(Co_CombineBrust(std::move(Complete)));
}

engine::Task NormalItem::Co_CombineBrust(std::function<void()> Complete)
{
    if (Complete)
        Complete();
    co_await engine::WaitFrame{};
}

void NormalItem::MissionApply()
{
    if (m_MissionApplied)
        return;
    Item::MissionApply();
    int c = static_cast<int>(m_Color);
    // Only colours 1 to 6 have an order kind; 0 or 7 ends here, after the base has already run.
    if (c < 1 || c > 6)
        return;
    // The colour kinds share their numbers with the colours.
    if (MissionManager* missions = MissionManager::Instance())
        missions->MissionApply(&GetObject(), MissionType::OrderN, static_cast<MissionKind>(c));
}

void NormalItem::Destroy() { Item::Destroy(); }
