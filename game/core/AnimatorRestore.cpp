/*
 * Replays the animator's current state on each activation and schedules the return to the pool
 * after that state's length.
 */
#include "game/core/AnimatorRestore.h"

#include "game/core/Debug.h"

#include "engine/core/Object.h"

void AnimatorRestore::OnCreate()
{
    m_Animator = GetObject().GetComponent<engine::Animator>();
}

void AnimatorRestore::OnActivate()
{
    if (!m_Animator) {
        // Without an animator nothing would ever send it back.
        Util::Debug::LogError("AnimatorRestore on '" + GetObject().Name() + "' has no animator");
        SetRestoreTime(0.0f);
        return;
    }
    m_AnimStateInfo = m_Animator->GetCurrentStateInfo(0);
    // A state without a name cannot be replayed, but its length still sets the timer.
    if (!m_AnimStateInfo.name.empty())
        m_Animator->Play(m_AnimStateInfo.name);
    SetRestoreTime(m_AnimStateInfo.length);
}
