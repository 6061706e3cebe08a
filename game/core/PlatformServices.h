#pragma once

#include <memory>
#include <string>

// What start-up, the world map and the achievement bookkeeping need from the clock, the
// advertisements, the analytics, the games service and the notification centre. The default
// reaches the managers of the scene (a missing one answers neutrally: nothing due, nothing
// reported); tests put a recording one in its place.
class PlatformServices {
public:
    enum class Permission { Pending, Allowed, Denied };

    virtual ~PlatformServices() = default;

    // The services the game calls now.
    static PlatformServices& Get();
    // Replaces them (none goes back to the default); returns the previous ones.
    static std::unique_ptr<PlatformServices> Set(std::unique_ptr<PlatformServices> services);

    // Games service: starts the interactive sign-in.
    virtual void SignIn();
    // Games service: reports achievement progress (100 unlocks) and a leaderboard score.
    virtual void ReportProgress(const std::string& id, float value);
    virtual void ReportScore(const std::string& id, long long value);

    // Asks for the notification permission; its answer is read from NotificationPermission.
    virtual void RequestNotificationPermission();
    virtual Permission NotificationPermission();

    // Clock: network time, reward timers and the daily notifications.
    virtual void TimeInit();
    virtual bool IsHotTime();
    virtual void HotTimeReward();
    virtual bool IsDailyReward();
    virtual bool IsAdRemove();
    virtual void SetAdRemove(bool shown);
    virtual bool IsRateStage(int stage);
    virtual void SetRateStage();

    // Advertisements: loads the networks; hides the top banner.
    virtual void AdInit();
    // True while the advertisements wait for the player's consent answer.
    virtual bool IsAskingAdConsent();
    virtual void Banner_Top_Hide();

    // Analytics: the start-up's retention and daily-first-open events, and a screen view.
    virtual void Log_Retention();
    virtual void Log_Daily_First_Open();
    virtual void LogScreen(const std::string& screen, int stage);
};
