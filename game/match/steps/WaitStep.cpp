/*
 * Runs the idle time between moves. Step_Init arms a flag that makes the first Step_Play show the
 * opening displays, while later ones only restart the timers. Step_Process then offers hints and
 * repeats the gravity arrows from frame to frame.
 */
#include "game/match/steps/WaitStep.h"

#include "game/board/GravityDisplayer.h"
#include "game/match/MatchManager.h"
#include "game/ui/TutorialManager.h"

#include "engine/core/Time.h"

namespace {

// Idle seconds before a hint, and waiting seconds between showings of the arrows.
constexpr float HintDelay = 3.0f;
constexpr float GravityRepeat = 8.0f;

} // namespace

void WaitStep::Step_Init()
{
    focuscheck = true;
    if (MatchMgr)
        MatchMgr->HintTimeInit();
    GravityShowTime = 0;
}

void WaitStep::Step_Play()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    if (mm->ShufflingCheck())
        mm->SetStep(StepType::Shuffling);
    if (focuscheck) {
        focuscheck = false;
        mm->FocusShow();
        mm->HintInit();
        mm->ShowGravity();
    } else {
        mm->HintTimeInit();
        GravityShowTime = 0;
    }
}

void WaitStep::Step_Process()
{
    MatchManager* mm = MatchMgr ? MatchMgr : MatchManager::Instance();
    if (!mm)
        return;
    TutorialManager* tutorial = TutorialManager::Instance();
    bool tutorialRuns = tutorial && tutorial->isTutorial;
    // A hint needs an idle board: no focus, no switch under way, touch state Switching and no
    // tutorial running.
    if (!mm->m_IsFocus && !mm->isSwitching && mm->m_TouchState == TouchState::Switching && !tutorialRuns)
        mm->HintOffer(HintDelay);
    GravityShowTime += engine::Time::Delta();
    // Under default gravity the timer keeps growing without showing arrows, so they appear at the
    // next check once that setting is off.
    if (GravityShowTime > GravityRepeat && !GravityDisplayer::UseDefaultGravity) {
        GravityShowTime = 0;
        mm->ShowGravity();
    }
}
