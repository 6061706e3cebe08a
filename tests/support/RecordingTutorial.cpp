/*
 * Writes tutorial calls to the call log when one is attached, answers a start from hasTutorial,
 * and still runs the real ending.
 */
#include "tests/support/RecordingTutorial.h"

#include "tests/support/CallLog.h"

#include <string>

bool RecordingTutorial::Tutorial_Start(int stage, int start_page, int end_page)
{
    if (log)
        log->Add("tutorial:Tutorial_Start " + std::to_string(stage) + " " + std::to_string(start_page) + " "
            + std::to_string(end_page));
    // The member and the return value always agree here.
    isTutorial = hasTutorial;
    return hasTutorial;
}

// Only logged: TutorialManager's own version is not called.
void RecordingTutorial::SwitchingApply(Item*, Item*)
{
    if (log)
        log->Add("tutorial:SwitchingApply");
}

void RecordingTutorial::Tutorial_End()
{
    if (log)
        log->Add("tutorial:Tutorial_End");
    TutorialManager::Tutorial_End();
}
