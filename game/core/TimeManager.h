#pragma once

#include "engine/core/Component.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct FreeReward;
namespace engine {
class SntpClient;
}

// The game's clock and the keeper of every reward timer. The device clock is corrected once
// per run by a network time query that runs off the main thread; every timer is a comparison
// made when a screen asks.
class TimeManager : public engine::Component {
public:
    using DateTime = std::chrono::system_clock::time_point;

    TimeManager();
    ~TimeManager() override;

    // The clock of the run, or none.
    static TimeManager* Instance();

    static constexpr int COOL_TIME_COIN = 180;
    static constexpr int COOL_TIME_GIFT = 1800;
    static constexpr int AD_INTERVAL = 120;
    static constexpr int AD_REMOVE_COUNT = 10;
    static constexpr int RATE_STAGE_FIRST = 24;
    static constexpr int RATE_STAGE_STEP = 50;
    static constexpr int m_dayCounterMax = 30;
    static constexpr int HOT_TIME1_START = 11;
    static constexpr int HOT_TIME1_END = 13;
    static constexpr int HOT_TIME2_START = 20;
    static constexpr int HOT_TIME2_END = 22;

    // Names the time server (tests); unset, "time_server" and "time_server_port" of the
    // settings file name it, and without one the clock stays on device time.
    static void SetTimeServer(std::string host, int port);

    // Reads every stored timer, schedules the notifications and starts the network time query.
    void Init();
    // Device UTC time corrected by the network time offset.
    DateTime Now() const;
    // Local wall-clock time of Now (the hot-time windows use it).
    DateTime LocalNow() const;
    // The network time obtained in this run, or none (also while the query is under way).
    std::optional<DateTime> NetTime() const { return m_netTime; }
    // Network time minus device time, in seconds; 0 without network time.
    double OffsetSeconds() const { return m_offsetTimeSec; }
    // True while the network time query has neither answered nor given up.
    bool IsNetworkTimePending() const;
    // Waits (at most the query's bound) for the query and applies its answer; tests and tools.
    void WaitForNetworkTime();

    // Starts the advertisement coin cool-down (180 s from now), stored.
    void SetAdCoinCoolTime();
    // Time left of the coin cool-down; negative once available, never more than its length.
    std::chrono::seconds GetAdCoinCoolTime() const;
    // True while the coin cool-down runs.
    bool IsAdCoinCoolTime() const;
    // The same for the gift reward (1800 s).
    void SetAdGiftCoolTime();
    std::chrono::seconds GetAdGiftCoolTime() const;
    bool IsAdGiftCoolTime() const;

    // Marks the daily reward as given now, stored.
    void SetDailyReward();
    // True when the daily reward is due: only with network time, on a later date than the last.
    bool IsDailyReward() const;

    // True when more than 120 s passed since the last interstitial.
    bool IsAdTime() const;
    // Restarts the interstitial interval (not stored).
    void SetAdTime();
    // Counts one interstitial (the advertisement manager's end-of-interstitial event).
    void ShowInterstitial();
    // Resets the ad-removal offer for this run, or counts one more interstitial.
    void SetAdRemove(bool bReset);
    // True when the offer to remove advertisements is due in this run.
    bool IsAdRemove() const;

    // Moves the rate prompt 50 stages on, stored.
    void SetRateStage();
    // True when the rate prompt is due at this stage.
    bool IsRateStage(int currentStage) const;

    // Counts a new play day when the date changed; the counter, or 0 once past 30 days.
    int GetDayCounter();

    // True when the local hour lies in one of the two hot-time windows.
    bool IsHotTime() const;
    // Gives the reward of the current hot-time window once per window and day.
    void HotTimeReward();
    // Shows the hot-time reward, already in the wallet; unset, the one-button window shows it.
    std::function<void(const FreeReward& row)> HotTimeRewardShow;

    // Whether the daily notifications are on.
    bool IsNotification() const { return m_notification; }
    // Switches the daily notifications, stored, and schedules or cancels them.
    void SetNotification(bool on);
    // Schedules the two hot-time notifications on their channel, or cancels them when off.
    void Initialize_Notification();

    // The byte-reversed 32-bit value.
    static std::uint32_t SwapEndianness(std::uint32_t x);
    // Invariant ISO-8601 UTC text of a date-time ("2026-03-05T10:59:00Z") and back.
    static std::string ToIsoText(DateTime t);
    static std::optional<DateTime> FromIsoText(const std::string& text);

    // The next fire time (UTC) of a window starting at this local hour, after local now.
    DateTime NextWindowStart(int startHour) const;
    // The stored or computed reward time of hot-time window 1 or 2.
    DateTime HotTimeRewardTime(int window) const { return window == 1 ? m_hotTimeReward1 : m_hotTimeReward2; }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnRelease() override;

private:
    void ApplyNetworkTime(std::optional<DateTime> netTime, double offsetSeconds);
    DateTime ReadDate(const std::string& key, DateTime fallback) const;
    void WriteDate(const std::string& key, DateTime value) const;
    std::chrono::seconds CoolLeft(DateTime& until, const std::string& key, int length) const;
    DateTime FirstRewardTime(int startHour, int endHour) const;
    DateTime TomorrowAt(int hour, int minute) const;

    static inline TimeManager* s_Instance = nullptr;
    static inline std::string s_serverHost;
    static inline int s_serverPort = 123;
    static inline bool s_serverSet = false;

    std::optional<DateTime> m_netTime;
    double m_offsetTimeSec = 0;
    bool m_notification = true;
    DateTime m_adTime{};
    mutable DateTime m_adRewardCoin{};
    mutable DateTime m_adRewardGift{};
    DateTime m_dailyReward{};
    DateTime m_hotTimeReward1{};
    DateTime m_hotTimeReward2{};
    int m_adRemove = 0;
    int m_rateStage = RATE_STAGE_FIRST;
    DateTime m_lastPlayTime{};
    int m_dayCounter = 1;
    bool m_noShowAdRemove = false;
    std::unique_ptr<engine::SntpClient> m_query;
};
