#include "game/match/steps/ChameleonStep.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/items/ChameleonItem.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void ChameleonStep::Step_Init()
{
    board = nullptr;
    AnimCnt = 0;
}

void ChameleonStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    if (ChameleonItem::m_Count <= 0) {
        mm->SetStep(StepType::MagicColor);
        return;
    }
    SoundManager::Instance().PlayEffect("chameleon_changed");
    for (Board* b : mm->m_ListBoard) {
        auto* chameleon = dynamic_cast<ChameleonItem*>(b->m_item);
        if (!chameleon)
            continue;
        board = b;
        ++AnimCnt;
        chameleon->SetColorRandomOther();
        // A pulse while the colour turns; the count comes down only when it completes.
        engine::Transform& t = chameleon->GetTransform();
        engine::Sequence& seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::Scale(t, 1.3f, 0.3f));
        seq.Append(engine::Tweens::Scale(t, 1.0f, 0.3f));
        seq.SetTarget(&chameleon->GetObject());
        seq.OnComplete([this, b] {
            b->IsMatchingCheck = true;
            --AnimCnt;
        });
    }
    if (AnimCnt <= 0)
        mm->SetStep(StepType::MagicColor);
}

void ChameleonStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (mm && AnimCnt <= 0)
        mm->SetStep(StepType::MagicColor);
}
