/*
 * Spins the pieces on magic-colour cells out of sight and back in with another colour. Each
 * sequence shrinks the piece, changes its colour at scale 0 and lets it grow again. AnimCnt keeps
 * the step current until the last spin has ended, and then the bear jump step follows.
 */
#include "game/match/steps/MagicColorStep.h"

#include "game/board/Board.h"
#include "game/board/Item.h"
#include "game/board/Panel.h"
#include "game/core/SoundManager.h"
#include "game/match/MatchManager.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void MagicColorStep::Step_Init() { AnimCnt = 0; }

void MagicColorStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    for (Board* b : Board::ListMagicColorBoard) {
        // Empty cells and pieces without a colour are passed over and not counted, so they cannot
        // hold the step back.
        Item* item = b ? b->m_item : nullptr;
        if (!item || item->m_Color == ColorType::None)
            continue;
        ++AnimCnt;
        Panel* panel = b->GetPanel(PanelType::MagicColor);
        engine::Transform& t = item->GetTransform();
        engine::Sequence& seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::Scale(t, 0.0f, 0.3f).SetEase(engine::Ease::Linear));
        seq.Join(engine::Tweens::Rotate(t, {0, 0, -360}, 0.3f, engine::RotateMode::FastBeyond360)
                     .SetEase(engine::Ease::OutCirc));
        if (panel)
            seq.Join(engine::Tweens::Rotate(panel->GetTransform(), {0, 0, -360}, 0.3f, engine::RotateMode::FastBeyond360)
                         .SetEase(engine::Ease::OutCirc));
        // The callback runs after the 0.3 second shrink, when the piece has no size and the change
        // of colour cannot be seen.
        seq.AppendCallback([item] {
            SoundManager::Instance().PlayEffect("mcolor");
            item->SetColorRandomOther();
        });
        seq.Append(engine::Tweens::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::Linear));
        // Join runs the turn beside the growth appended just before it. The piece turns back the
        // way it came, and the panel turns with it when there is one.
        seq.Join(engine::Tweens::Rotate(t, {0, 0, 360}, 0.3f, engine::RotateMode::FastBeyond360).SetEase(engine::Ease::InCirc));
        if (panel)
            seq.Join(engine::Tweens::Rotate(panel->GetTransform(), {0, 0, 360}, 0.3f, engine::RotateMode::FastBeyond360)
                         .SetEase(engine::Ease::InCirc));
        seq.OnComplete([this, b, item, panel] {
            // The sprite is reset and both angles are set to exactly zero, so no remainder of the
            // turns stays behind.
            item->ResetSprite();
            item->GetTransform().SetLocalEuler({0, 0, 0});
            if (panel)
                panel->GetTransform().SetLocalEuler({0, 0, 0});
            b->IsMatchingCheck = true;
            --AnimCnt;
        });
    }
    // With nothing to spin the step hands on in the same call, without waiting a frame.
    if (AnimCnt <= 0)
        mm->SetStep(StepType::BearJump);
}

void MagicColorStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (mm && AnimCnt <= 0)
        mm->SetStep(StepType::BearJump);
}
