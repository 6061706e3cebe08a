/*
 * Stands in for the analytics service by overriding its event methods and passing them all through
 * one private formatter to a borrowed log.
 */
#pragma once

#include "game/services/FirebaseManager.h"

class CallLog;

// Logs every analytics event with its numbers.
class RecordingAnalytics : public FirebaseManager {
public:
    // Not owned; while it is null, events are dropped silently.
    CallLog* log = nullptr;

    void LogEvent_Play(int stage, int playcnt) override;
    void LogEvent_Clear(int stage, int clearcnt, int playcnt) override;
    void LogEvent_Fail(int stage, int failcnt, int playcnt) override;
    void LogEvent_Continue(int stage, int usecnt) override;
    void LogEvent_Score(int stage, std::int64_t score) override;
    void LogEvent_Star(int stage, int starcnt) override;
    void LogEvent_PlayTime(int stage, int playtime) override;
    void LogEvent_CashItem_H(int stage, int usecnt) override;
    void LogEvent_CashItem_B(int stage, int usecnt) override;
    void LogEvent_CashItem_L(int stage, int usecnt) override;
    void Log_Retention_Play() override;

private:
    // Takes long long so that int counts and the 64-bit score fit the same list.
    void Add(const std::string& event, std::initializer_list<long long> values);
};
