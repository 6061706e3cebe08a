/*
 * Drives the analytics service through simulated days and checks which events reach the recording
 * log. A simulated start reloads the saved record for the harness's current time and then logs the
 * start-up events, so the day count passes from one start to the next through that record. Time
 * moves only when a test moves it, and emptying the log between steps keeps each comparison to the
 * events since the last one. Event parameters, push messages and recovery from an unreadable
 * record are checked on harnesses of their own.
 */
#include "tests/support/RecordingEventLog.h"
#include "tests/support/ServicesHarness.h"

#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/services/FirebaseManager.h"

#include "engine/device/PushMessages.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

// One start of the game on the harness's day: the record read again, then start-up's events.
void Start(ServicesHarness& s)
{
    // Load has to come first, since both calls below work from the record it puts in place.
    // Retention goes before the daily event, and the expected lists rely on that order.
    s.analytics->m_logDataSave = FirebaseManager::LogDataSave::Load(s.now);
    s.analytics->Log_Retention();
    s.analytics->Log_Daily_First_Open();
}

// Takes the analytics lines and then empties the whole log, entries of other channels included, so
// a second call in a row returns nothing.
std::vector<std::string> Analytics(ServicesHarness& s)
{
    std::vector<std::string> out;
    for (const std::string& line : s.events->Lines("analytics"))
        out.push_back(line);
    s.events->entries.clear();
    return out;
}

} // namespace

TEST(FirebaseManager, RetentionDaysAndTheDailyFirstOpen)
{
    ServicesHarness s;
    Start(s);
    EXPECT_EQ(Analytics(s), (std::vector<std::string>{"daily_first_open {\"date\":\"26-03-05\"}"}));
    Start(s);
    EXPECT_TRUE(Analytics(s).empty()) << "second start the same day";
    // The count starts at 0 on 5 March, so days 1 and 2 are 6 and 7 March and bring no retention
    // event; day 3, 8 March, does.
    for (int day = 1; day <= 2; ++day) {
        s.Pass(days(1));
        Start(s);
        EXPECT_EQ(Analytics(s).size(), 1u) << "only the day's first open on day " << day;
    }
    s.Pass(days(1));
    Start(s);
    // The second start and the doubled calls below add no lines: a day-3 event goes out once,
    // however often its cause repeats that day.
    Start(s);
    s.analytics->Log_Retention_Play();
    s.analytics->Log_Retention_Play();
    s.analytics->Log_Retention_inter_ad();
    s.analytics->Log_Retention_reward_ad();
    s.analytics->Log_Retention_reward_ad();
    EXPECT_EQ(Analytics(s), (std::vector<std::string>{"retention_d3 {}", "daily_first_open {\"date\":\"26-03-08\"}",
                                                      "play_retention_d3 {}", "inter_ad_retention_d3 {}",
                                                      "reward_ad_retention_d3 {}"}));
    // A day without a start ends the counting for good.
    s.Pass(days(2));
    // The last start was on 8 March and this one is on 10 March, so 9 March is missed and the
    // counter becomes -1.
    Start(s);
    EXPECT_EQ(s.analytics->GetRetentionCounter(), -1);
    // Twelve daily starts in a row do not revive the count: a single retention line among them
    // would fail the prefix check below.
    for (int day = 0; day < 12; ++day) {
        s.Pass(days(1));
        Start(s);
        s.analytics->Log_Retention_Play();
    }
    for (const std::string& line : Analytics(s))
        EXPECT_EQ(line.rfind("daily_first_open", 0), 0u) << line;
}

TEST(FirebaseManager, DaysCountAcrossTheYearEnd)
{
    ServicesHarness s;
    // One day after 20:00 on 31 December is 1 January 2027: the day of the year falls from 365 to
    // 1 while the count must still go from 0 to 1.
    s.now = time_point_cast<system_clock::duration>(sys_days{2026y / 12 / 31} + 20h);
    // Drops any record already kept, so the first start below opens a new count on 31 December.
    SecurityPlayerPrefs::DeleteKey(StoreKeys::LogDataSave);
    Start(s);
    Analytics(s);
    s.Pass(days(1));
    Start(s);
    EXPECT_EQ(Analytics(s), (std::vector<std::string>{"daily_first_open {\"date\":\"27-01-01\"}"}));
    EXPECT_EQ(s.analytics->GetRetentionCounter(), 1);
}

TEST(FirebaseManager, EventsCarryTheirNamedParameters)
{
    ServicesHarness s;
    s.events->entries.clear();
    FirebaseManager& a = *s.analytics;
    a.LogEvent_Play(12, 3);
    // The rate is the second argument as a whole percentage of the third: 2 of 3 gives 66, cut
    // down from 66.67, and a third argument of 0 gives 0.
    a.LogEvent_Clear(12, 1, 0);
    a.LogEvent_Clear(100, 2, 3);
    a.LogEvent_Fail(12, 2, 3);
    a.LogEvent_Continue(12, 1);
    a.LogEvent_Score(12, 45210);
    a.LogEvent_Star(12, 3);
    a.LogEvent_PlayTime(12, 95);
    a.LogEvent_CashItem_B(12, 2);
    // The text argument becomes the parameter's name here, so its exact spelling shows up in the
    // event.
    a.LogEvent_AdLocation(12, "Continue");
    a.LogEvent_UseGold(12, "Continu", 900);
    a.LogDayCounter(4, 12);
    EXPECT_EQ(s.events->Lines("analytics"), (std::vector<std::string>{
                                                "Stage_Play {\"Stage\":12,\"Count\":3}",
                                                "Stage_Clear {\"Stage\":12,\"Rate\":0}",
                                                "Stage_Clear {\"Stage\":100,\"Rate\":66}",
                                                "StageClear_100 {}",
                                                "Stage_Fail {\"Stage\":12,\"Rate\":66}",
                                                "Stage_Continue {\"Stage\":12,\"Count\":1}",
                                                "Stage_Score {\"Stage\":12,\"Score\":45210}",
                                                "Stage_Star {\"Stage\":12,\"Star\":3}",
                                                "Stage_PlayTime {\"Stage\":12,\"Time\":95}",
                                                "Item_Use {\"Stage\":12,\"CashItem_B\":2}",
                                                "Ad_Location {\"Stage\":12,\"Continue\":1}",
                                                "Gold_Use {\"Stage\":12,\"Continu\":900}",
                                                "Day_Counter {\"Day\":4,\"Stage\":12}",
                                            }));
    // Of the events above, the clear of stage 100 alone reaches the attribution channel too; the
    // clear of stage 12 sends just its ordinary event.
    EXPECT_EQ(s.events->Lines("attribution"), (std::vector<std::string>{"StageClear_100 {}"}));
    EXPECT_EQ(FirebaseManager::GetCategoryStage(7), "Stage_00007");
}

TEST(FirebaseManager, PushTokenAndMessages)
{
    ServicesHarness s;
    s.Step(2);
    const std::string token = engine::PushMessages::Get().Token();
    EXPECT_EQ(token.size(), 32u);
    // The token identifies the device: it is in no log line.
    for (const auto& e : s.events->entries)
        EXPECT_EQ(e.fields.dump().find(token), std::string::npos);
    EXPECT_EQ(s.events->Count("push", "subscribe"), 1);
    engine::PushMessages::Get().Deliver("news", "Hot time starts soon");
    s.Step();
    EXPECT_EQ(s.events->Count("push", "message"), 1);
    // An unreadable record is replaced by a fresh one.
    SecurityPlayerPrefs::SetString(StoreKeys::LogDataSave, "{broken");
    // Load returns a zeroed record and also writes it back, which is why the stored text parses in
    // the last check.
    FirebaseManager::LogDataSave fresh = FirebaseManager::LogDataSave::Load(s.now);
    EXPECT_EQ(fresh.m_retentionCounter, 0);
    std::string fault;
    EXPECT_TRUE(FirebaseManager::LogDataSave::FromJson(SecurityPlayerPrefs::GetString(StoreKeys::LogDataSave, ""), fault));
}
