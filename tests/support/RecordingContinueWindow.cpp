/*
 * Logs the offer by its enum name, or "?" without one, plus the fail count.
 */
#include "tests/support/RecordingContinueWindow.h"

#include <string>

void RecordingContinueWindow::SetUI(GameContinueType continueType, int failCnt)
{
    if (log)
        log->Add("continue window:SetUI " + std::string(engine::EnumName(continueType).value_or("?")) + " "
            + std::to_string(failCnt));
}
