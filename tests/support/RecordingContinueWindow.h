#pragma once

#include "tests/support/CallLog.h"

#include "game/ui/GameContinueWindow.h"

// Logs the offer handed to the continue window.
class RecordingContinueWindow : public GameContinueWindow {
public:
    explicit RecordingContinueWindow(CallLog* log) : log(log) {}

    void SetUI(GameContinueType continueType, int failCnt) override;

    CallLog* log;
};
