#include "game/match/steps/WaitStep.h"

#include "game/board/GravityDisplayer.h"
#include "game/match/MatchManager.h"

#include "engine/core/Time.h"

namespace {

// Seconds of waiting between two showings of the arrows.
constexpr float kGravityRepeat = 8.0f;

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
    GravityShowTime += engine::Time::Delta();
    // Arrows repeat only on stages where some drop head does not fill from above.
    if (mm && GravityShowTime > kGravityRepeat && !GravityDisplayer::UseDefaultGravity) {
        GravityShowTime = 0;
        mm->ShowGravity();
    }
}
