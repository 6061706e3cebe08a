/*
 * Turns each analytics call into one line of text in the shared call log, so tests can compare
 * events and their order with other recorded calls. The overrides only choose an event name and
 * the order of the numbers; Add does the formatting, and the base class versions are not called.
 */
#include "tests/support/RecordingAnalytics.h"

#include "tests/support/CallLog.h"

#include <string>

// LogEvent_Clear(3, 1, 2) becomes "analytics:Stage_Clear 3 1 2". An empty list leaves just the
// prefix and name, with no trailing space.
void RecordingAnalytics::Add(const std::string& event, std::initializer_list<long long> values)
{
    if (!log)
        return;
    std::string line = "analytics:" + event;
    for (long long v : values)
        line += " " + std::to_string(v);
    log->Add(line);
}

void RecordingAnalytics::LogEvent_Play(int stage, int playcnt) { Add("Stage_Play", {stage, playcnt}); }
void RecordingAnalytics::LogEvent_Clear(int stage, int clearcnt, int playcnt) { Add("Stage_Clear", {stage, clearcnt, playcnt}); }
void RecordingAnalytics::LogEvent_Fail(int stage, int failcnt, int playcnt) { Add("Stage_Fail", {stage, failcnt, playcnt}); }
void RecordingAnalytics::LogEvent_Continue(int stage, int usecnt) { Add("Stage_Continue", {stage, usecnt}); }
void RecordingAnalytics::LogEvent_Score(int stage, std::int64_t score) { Add("Stage_Score", {stage, score}); }
void RecordingAnalytics::LogEvent_Star(int stage, int starcnt) { Add("Stage_Star", {stage, starcnt}); }
void RecordingAnalytics::LogEvent_PlayTime(int stage, int playtime) { Add("Stage_PlayTime", {stage, playtime}); }
void RecordingAnalytics::LogEvent_CashItem_H(int stage, int usecnt) { Add("CashItem_H", {stage, usecnt}); }
void RecordingAnalytics::LogEvent_CashItem_B(int stage, int usecnt) { Add("CashItem_B", {stage, usecnt}); }
void RecordingAnalytics::LogEvent_CashItem_L(int stage, int usecnt) { Add("CashItem_L", {stage, usecnt}); }
void RecordingAnalytics::Log_Retention_Play() { Add("Log_Retention_Play", {}); }
