#pragma once

#include "game/core/PlatformServices.h"

// The platform services of the game scene: start-up, the world map and the achievement
// bookkeeping reach the clock, the advertisement manager, analytics and the games service
// through this, and the notification permission through the device's notification centre.
class ManagedPlatformServices : public PlatformServices {
public:
    void SignIn() override;
    void ReportProgress(const std::string& id, float value) override;
    void ReportScore(const std::string& id, long long value) override;

    void RequestNotificationPermission() override;
    Permission NotificationPermission() override;

    void TimeInit() override;
    bool IsHotTime() override;
    void HotTimeReward() override;
    bool IsDailyReward() override;
    bool IsAdRemove() override;
    void SetAdRemove(bool shown) override;
    bool IsRateStage(int stage) override;
    void SetRateStage() override;

    void AdInit() override;
    void Banner_Top_Hide() override;

    void Log_Retention() override;
    void Log_Daily_First_Open() override;
    void LogScreen(const std::string& screen, int stage) override;

private:
    Permission m_permission = Permission::Pending;
    bool m_asked = false;
};
