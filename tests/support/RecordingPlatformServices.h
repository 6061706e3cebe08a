/*
 * Answers the game's platform calls without any real service behind them. Actions append a line of
 * text to one list in the order they arrive, while the yes-or-no and permission questions return
 * plain fields that a test sets beforehand.
 */
#pragma once

#include "game/core/PlatformServices.h"

#include <string>
#include <vector>

// Platform services that write every call into a list and answer as told.
class RecordingPlatformServices : public PlatformServices {
public:
    std::vector<std::string> calls;
    // These three answers may be changed at any time; the next question reads the new value.
    // Asking leaves no entry in calls.
    Permission permission = Permission::Allowed;
    bool hotTime = false;
    bool dailyReward = false;

    void SignIn() override { calls.push_back("SignIn"); }
    void ReportProgress(const std::string& id, float value) override
    {
        // The cast drops the fraction, so 99.9 is recorded as 99 and tests can compare whole
        // numbers.
        calls.push_back("ReportProgress " + id + " " + std::to_string(static_cast<int>(value)));
    }
    void ReportScore(const std::string& id, long long value) override
    {
        calls.push_back("ReportScore " + id + " " + std::to_string(value));
    }
    void RequestNotificationPermission() override { calls.push_back("RequestNotificationPermission"); }
    Permission NotificationPermission() override { return permission; }
    void TimeInit() override { calls.push_back("TimeInit"); }
    bool IsHotTime() override { return hotTime; }
    void HotTimeReward() override { calls.push_back("HotTimeReward"); }
    bool IsDailyReward() override { return dailyReward; }
    void AdInit() override { calls.push_back("AdInit"); }
    void Banner_Top_Hide() override { calls.push_back("Banner_Top_Hide"); }
    void Log_Retention() override { calls.push_back("Log_Retention"); }
    void Log_Daily_First_Open() override { calls.push_back("Log_Daily_First_Open"); }
    void LogScreen(const std::string& screen, int stage) override
    {
        calls.push_back("LogScreen " + screen + " " + std::to_string(stage));
    }
};
