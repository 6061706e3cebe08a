/*
 * Keeps the given stage's address, not a copy, and logs the call.
 */
#include "tests/support/RecordingMissionWindow.h"

void RecordingMissionWindow::MissioninfoSetting(const Stage& given)
{
    stage = &given;
    if (log)
        log->Add("mission window:MissioninfoSetting");
}
