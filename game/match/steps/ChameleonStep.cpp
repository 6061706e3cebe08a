/*
 * Gives each chameleon on the board another colour and cross-fades from the old look to the new.
 * Step_Play changes the colours at once and starts one sequence per chameleon. AnimCnt holds the
 * step until the sequences have completed, and then the magic colour step follows.
 */
#include "game/match/steps/ChameleonStep.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/items/ChameleonItem.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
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
        // The cast gives null for an empty cell as well as for any other kind of piece, so one
        // test covers both.
        auto* chameleon = dynamic_cast<ChameleonItem*>(b->m_item);
        if (!chameleon)
            continue;
        board = b;
        ++AnimCnt;
        Recolour(b, chameleon);
    }
    // The chameleon count can be above 0 while no listed cell holds one; the step then hands on at
    // once.
    if (AnimCnt <= 0)
        mm->SetStep(StepType::MagicColor);
}

void ChameleonStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (mm && AnimCnt <= 0)
        mm->SetStep(StepType::MagicColor);
}

void ChameleonStep::Recolour(Board* b, Item* chameleon)
{
    // A copy in the old colour fades out over the piece, which fades in with its new colour.
    Item* copy = b->CreateItem(chameleon->m_ItemType, chameleon->m_Color);
    engine::Transform& real = chameleon->GetTransform();
    if (copy) {
        engine::Vec3 p = real.Position();
        copy->GetTransform().SetPosition({p.x, p.y, p.z - 0.01f});
        copy->GetTransform().SetLocalEuler(real.LocalEuler());
        // Both pieces use the sprite at colour + 5 during the fade, and the chameleon returns to
        // colour - 1 afterwards. A colour value of 1 shows sprite 6 and then sprite 0.
        copy->SetSprite(static_cast<int>(copy->m_Color) + 5);
    }
    chameleon->SetColorRandomOther();
    chameleon->SetSprite(static_cast<int>(chameleon->m_Color) + 5);
    engine::Sequence& seq = engine::Tweens::NewSequence();
    if (chameleon->m_SpriteRender) {
        // The chameleon starts at alpha 0 and rises to 1 while the copy falls from view, both over
        // 0.6 seconds. The copy also swells to 1.3 and shrinks back in two halves of 0.3.
        chameleon->m_SpriteRender->SetColor(m_Change_Color);
        seq.Insert(0, engine::Tweens::Alpha(*chameleon->m_SpriteRender, m_Origin_Color.a, 0.6f));
    }
    if (copy && copy->m_SpriteRender) {
        engine::Transform& sprite = copy->m_SpriteRender->GetTransform();
        seq.Insert(0, engine::Tweens::Alpha(*copy->m_SpriteRender, m_Change_Color.a, 0.6f));
        seq.Insert(0, engine::Tweens::Scale(sprite, 1.3f, 0.3f));
        seq.Insert(0.3f, engine::Tweens::Scale(sprite, 1.0f, 0.3f));
    }
    seq.AppendInterval(0);
    seq.SetTarget(&chameleon->GetObject());
    seq.OnComplete([this, b, chameleon, copy] {
        if (copy) {
            if (copy->m_SpriteRender) {
                // The fade left the copy transparent, so its colour and scale are restored before
                // it is given up.
                copy->m_SpriteRender->SetColor(m_Origin_Color);
                copy->m_SpriteRender->GetTransform().SetLocalScale({1, 1, 1});
            }
            copy->Destroy();
        }
        if (chameleon->m_SpriteRender)
            chameleon->m_SpriteRender->SetColor(m_Origin_Color);
        chameleon->SetSprite(static_cast<int>(chameleon->m_Color) - 1);
        // The cell is flagged only now, so the new colour is not searched for matches while it is
        // still fading in.
        b->IsMatchingCheck = true;
        --AnimCnt;
    });
}
