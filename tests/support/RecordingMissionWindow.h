#pragma once

#include "tests/support/CallLog.h"

#include "game/ui/MissionWindow.h"

// Logs the stage handed to the mission window.
class RecordingMissionWindow : public MissionWindow {
public:
    explicit RecordingMissionWindow(CallLog* log) : log(log) {}

    void MissioninfoSetting(const Stage& stage) override;

    CallLog* log;
    const Stage* stage = nullptr;

protected:
    // A recorded window never closes by itself: tests start play with MatchHarness::Play.
    void OnActivate() override { BaseWindow::OnActivate(); }
};
