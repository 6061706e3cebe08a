/*
 * Switches an animator between states through their booleans. m_Play holds the current state, and
 * m_startPlay keeps the loaded one for later activations. A one-shot state goes through StartAni
 * and is then ended by a timed task.
 */
#include "game/ui/PlayAni.h"

#include "engine/core/Object.h"
#include "engine/io/TemplateFields.h"
#include "engine/render/Animator.h"

void PlayAni::Load(const engine::TemplateFields& fields)
{
    std::string play = fields.String("m_Play", "Idle");
    // Text that names no known state falls back to Idle.
    m_Play = play == "Tip" ? AniPlay::Tip : play == "Clear" ? AniPlay::Clear : AniPlay::Idle;
}

void PlayAni::OnCreate()
{
    if (!animator)
        animator = GetObject().GetComponent<engine::Animator>();
    m_startPlay = m_Play;
}

void PlayAni::OnActivate()
{
    if (m_startPlay != AniPlay::Idle) {
        SetParameter(m_startPlay, true);
        return;
    }
    SetParameter(m_Play, false);
    m_Play = AniPlay::Idle;
}

std::string PlayAni::ParameterOf(AniPlay play)
{
    switch (play) {
    case AniPlay::Tip: return "Tip";
    case AniPlay::Clear: return "Clear";
    case AniPlay::Idle: break;
    }
    return {};
}

void PlayAni::SetParameter(AniPlay play, bool value)
{
    if (animator && play != AniPlay::Idle)
        animator->SetBool(ParameterOf(play), value);
}

void PlayAni::StartAni(AniPlay play)
{
    // Cleared first, while m_Play still names the old state; otherwise its boolean would stay on.
    SetParameter(m_Play, false);
    m_Play = play;
    SetParameter(m_Play, true);
}

void PlayAni::StartAniNoLoop(AniPlay play)
{
    // Asking again for the running state changes nothing and starts no second timer.
    if (play == AniPlay::Idle || play == m_Play)
        return;
    StartAni(play);
    StartTask(BackToIdleAfter(animator ? animator->GetCurrentStateInfo(0).length : 0.0f));
}

engine::Task PlayAni::BackToIdleAfter(float seconds)
{
    co_await engine::WaitSeconds{seconds};
    SetParameter(m_Play, false);
    m_Play = AniPlay::Idle;
}
