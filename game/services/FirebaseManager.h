#pragma once

#include "engine/core/Component.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

// The gateway to the analytics service: typed operations the game calls with plain numbers,
// turned into named events with named parameters. It also keeps the small retention record,
// sends milestones to the attribution service and listens to push messages.
class FirebaseManager : public engine::Component {
public:
    using DateTime = std::chrono::system_clock::time_point;

    // The analytics gateway of the game scene, or none.
    static FirebaseManager* Instance();

    // The stored retention record ("LogDataSave", JSON text in the encrypted store).
    struct LogDataSave {
        enum RetentionLog { retention = 0, inter_ad = 1, reward_ad = 2, play_retention = 3, end = 4 };

        DateTime m_dailyFirstOpen{};
        DateTime m_retentionTime{};
        int m_retentionCounter = 0;
        std::array<bool, end> m_retentionLog{};

        // Reads the record from the store; a missing or unreadable one is made anew and saved.
        static LogDataSave Load(DateTime now);
        // Fills unset dates from now and starts counting at day 0.
        void Init(DateTime now);
        // Writes the record and flushes the store.
        void Save() const;
        // The record as JSON text and back (none, with the reason, when it does not read).
        std::string ToJson() const;
        static std::optional<LogDataSave> FromJson(const std::string& text, std::string& fault);
    };

    // Stored "LogScreen" read at creation.
    int isLogScreen = 0;
    LogDataSave m_logDataSave;

    // Generic senders: no parameter, one integer or text parameter, two integer parameters.
    virtual void LogEvent(const std::string& eventCategory);
    virtual void LogEvent(const std::string& eventCategory, const std::string& eventLabel, long long value);
    virtual void LogEvent(const std::string& eventCategory, const std::string& eventLabel, const std::string& value);
    virtual void LogEvent(const std::string& eventCategory, const std::string& eventLabel1, long long value1,
                          const std::string& eventLabel2, long long value2);

    // A stage ended; playcnt counts this play.
    virtual void LogEvent_Play(int stage, int playcnt);
    // A stage cleared, with its clear and play counts (and the milestones 50, 100, 200, 500).
    virtual void LogEvent_Clear(int stage, int clearcnt, int playcnt);
    // A stage lost, with its fail and play counts.
    virtual void LogEvent_Fail(int stage, int failcnt, int playcnt);
    // Continues used in the stage.
    virtual void LogEvent_Continue(int stage, int usecnt);
    virtual void LogEvent_Score(int stage, std::int64_t score);
    virtual void LogEvent_Star(int stage, int starcnt);
    // Whole seconds the stage was played.
    virtual void LogEvent_PlayTime(int stage, int playtime);
    // Booster uses in the stage: hammer, bomb, lightning.
    virtual void LogEvent_CashItem_H(int stage, int usecnt);
    virtual void LogEvent_CashItem_B(int stage, int usecnt);
    virtual void LogEvent_CashItem_L(int stage, int usecnt);
    // A rewarded placement requested or an offer shown.
    virtual void LogEvent_AdLocation(int stage, const std::string& location);
    // Coins spent on something named by type.
    virtual void LogEvent_UseGold(int stage, const std::string& type, int gold);
    // The clock's play-day counter at a new stage clear.
    virtual void LogDayCounter(int day, int stage);

    // Retention events of the third, seventh and fourteenth consecutive day.
    virtual void Log_Retention();
    virtual void Log_Retention_Play();
    virtual void Log_Retention_inter_ad();
    virtual void Log_Retention_reward_ad();
    // The first start of a day.
    virtual void Log_Daily_First_Open();

    // An event to the attribution service, with one optional attribute.
    virtual void LogAttribution(const std::string& event, const std::string& attribute = {}, const std::string& value = {});
    // A paid advertisement impression to the attribution service.
    virtual void LogAdRevenue(const std::string& network, const std::string& currency, double revenue);

    // "Stage_" and the stage in five digits.
    static std::string GetCategoryStage(int stage);
    // Screen views; they send nothing.
    void LogScreen(const std::string& log, int stage);
    // Consecutive play days since the first start, -1 once a day was missed.
    int GetRetentionCounter();

    // Push messages: the device's registration token and a received message.
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const std::string& from, const std::string& body);

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;
    void OnAppQuit() override;

private:
    void Retention(LogDataSave::RetentionLog flag, const char* eventFormat);
    static inline FirebaseManager* s_Instance = nullptr;
};
