/*
 * Drives TimeManager with a device time that the test sets by hand and a time server that is
 * either a local fake or absent. Most tests start the clock, move the harness's now and check what
 * has become due: cool-downs, ads, daily and hot-time rewards, play days and notifications. The
 * server must be chosen before Init, which sends the query, and the answer is waited for before
 * anything that depends on network time is checked.
 */
#include "tests/support/FakeSntpServer.h"
#include "tests/support/ServicesHarness.h"

#include "game/core/Debug.h"
#include "game/core/FreeReward.h"
#include "game/core/GameManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TimeManager.h"
#include "game/services/AdManager.h"

#include "engine/core/Log.h"
#include "engine/device/NotificationCenter.h"
#include "engine/io/Files.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace std::chrono;

namespace {

// A clock started against a fake time server that answers as told, or against none.
struct Clock {
    Clock() = default;
    explicit Clock(FakeSntpServer::Answer answer, double ahead = 0)
        : server(std::make_unique<FakeSntpServer>(answer, ahead))
    {
    }
    // A default Clock has no server and passes an empty host and port 0, so the run goes on with
    // device time alone. Waiting here means a test sees the query settled, whether it was answered
    // or not.
    void Start(ServicesHarness& s)
    {
        TimeManager::SetTimeServer(server ? "127.0.0.1" : "", server ? server->Port() : 0);
        s.clock->Init();
        s.clock->WaitForNetworkTime();
    }
    // The fake server lives as long as its Clock, so tests that need an answer keep the Clock in a
    // named variable. A temporary will do where there is no server.
    std::unique_ptr<FakeSntpServer> server;
};

} // namespace

TEST(TimeManager, CoolDownsEndAtTheirLengthAndAClockTurnedBackWaitsNoLonger)
{
    struct Case {
        const char* what;
        void (TimeManager::*set)();
        bool (TimeManager::*running)() const;
        seconds (TimeManager::*left)() const;
        int length;
    };
    // Member pointers let one body check both cool-downs; the last column is the length in
    // seconds.
    const Case cases[] = {
        {"coin", &TimeManager::SetAdCoinCoolTime, &TimeManager::IsAdCoinCoolTime, &TimeManager::GetAdCoinCoolTime, 180},
        {"gift", &TimeManager::SetAdGiftCoolTime, &TimeManager::IsAdGiftCoolTime, &TimeManager::GetAdGiftCoolTime, 1800},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesHarness s;
        Clock().Start(s);
        EXPECT_FALSE((s.clock->*c.running)()) << "available on a fresh install";
        const auto start = s.now;
        (s.clock->*c.set)();
        // The end itself is no longer part of the wait: the coin cool-down still runs at 179 s and
        // is over at 180 s.
        for (auto [at, running] : {std::pair{c.length - 1, true}, {c.length, false}, {c.length + 1, false}}) {
            s.now = start + seconds(at);
            EXPECT_EQ((s.clock->*c.running)(), running) << at << " s";
        }
        // The device clock turned back a day: the wait is the whole cool-down from now, not a day more.
        s.now = start;
        (s.clock->*c.set)();
        // For the coin the recorded end is now 86,580 s away, yet 180 s must be reported. After
        // 181 s the wait is over although now is still almost a day before that end, so the
        // shortened wait has to last beyond the one call.
        s.now = start - days(1);
        EXPECT_EQ((s.clock->*c.left)(), seconds(c.length));
        s.now += seconds(c.length + 1);
        EXPECT_FALSE((s.clock->*c.running)());
    }
}

TEST(TimeManager, InterstitialIntervalRateStageAndAdRemovalOffer)
{
    ServicesHarness s;
    Clock().Start(s);
    EXPECT_FALSE(s.clock->IsAdTime()) << "the interval starts with the run";
    const auto start = s.now;
    // The interval must be exceeded, not just reached: 120 s is too early and 121 s is enough.
    s.now = start + 120s;
    EXPECT_FALSE(s.clock->IsAdTime());
    s.now = start + 121s;
    EXPECT_TRUE(s.clock->IsAdTime());
    s.clock->SetAdTime();
    EXPECT_FALSE(s.clock->IsAdTime());

    EXPECT_TRUE(s.clock->IsRateStage(24));
    s.clock->SetRateStage();
    // After SetRateStage the next stage to ask at is 74, which is 50 past the 24 asked about
    // above.
    EXPECT_FALSE(s.clock->IsRateStage(73));
    EXPECT_TRUE(s.clock->IsRateStage(74));

    // Ten closed interstitials are not enough for the offer, and the eleventh brings it.
    for (int i = 0; i < 10; ++i)
        AdManager::ShowInterstitialEndCall.Raise();
    EXPECT_FALSE(s.clock->IsAdRemove());
    AdManager::ShowInterstitialEndCall.Raise();
    EXPECT_TRUE(s.clock->IsAdRemove());
    s.clock->SetAdRemove(true);
    // Twenty further calls are more than the eleven events that first made the offer due, so a
    // count that had merely been reset would show here.
    for (int i = 0; i < 20; ++i)
        s.clock->SetAdRemove(false);
    EXPECT_FALSE(s.clock->IsAdRemove()) << "not again in this run";
}

TEST(TimeManager, DailyRewardOnANewDateOnlyWithNetworkTime)
{
    struct Case {
        const char* what;
        FakeSntpServer::Answer answer;
        sys_days last;
        sys_days today;
        bool due;
    };
    // The month and year rows fail if only the day number is compared. The last three rows have a
    // new date and still expect no reward, because a short, stratum 0 or mismatched answer does
    // not count as network time.
    const Case cases[] = {
        {"next day", FakeSntpServer::Answer::Good, 2026y / 3 / 5, 2026y / 3 / 6, true},
        {"same day", FakeSntpServer::Answer::Good, 2026y / 3 / 5, 2026y / 3 / 5, false},
        {"a month on, same day of month", FakeSntpServer::Answer::Good, 2026y / 3 / 5, 2026y / 4 / 5, true},
        {"a year on, same day and month", FakeSntpServer::Answer::Good, 2026y / 3 / 5, 2027y / 3 / 5, true},
        {"next day without an answer", FakeSntpServer::Answer::Short, 2026y / 3 / 5, 2026y / 3 / 6, false},
        {"next day, server answers stratum 0", FakeSntpServer::Answer::StratumZero, 2026y / 3 / 5, 2026y / 3 / 6, false},
        {"next day, answer echoes another request", FakeSntpServer::Answer::WrongOriginate, 2026y / 3 / 5, 2026y / 3 / 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServicesHarness s;
        s.now = time_point_cast<system_clock::duration>(sys_seconds{c.last} + 10h);
        // The last reward is stored before the clock starts, so that start-up already finds it. It
        // lies at 10:00 and now at 15:00, so in the same-day case five hours have passed without a
        // change of date.
        SecurityPlayerPrefs::SetString(StoreKeys::dailyreward, TimeManager::ToIsoText(s.now));
        s.now = time_point_cast<system_clock::duration>(sys_seconds{c.today} + 15h);
        Clock clock(c.answer);
        clock.Start(s);
        EXPECT_EQ(s.clock->IsDailyReward(), c.due);
        if (c.due) {
            s.clock->SetDailyReward();
            EXPECT_FALSE(s.clock->IsDailyReward()) << "given once a day";
            // The stored date is the clock's own Now, which includes the offset learned from the
            // server, and not the bare device time.
            EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::dailyreward, ""), TimeManager::ToIsoText(s.clock->Now()));
        }
    }
}

TEST(TimeManager, NetworkTimeAheadMovesNowAndABadAnswerLeavesDeviceTime)
{
    {
        ServicesHarness s;
        Clock clock(FakeSntpServer::Answer::Good, 90);
        clock.Start(s);
        ASSERT_TRUE(s.clock->NetTime().has_value());
        // The tolerance leaves room for the time the exchange with the server takes.
        EXPECT_NEAR(s.clock->OffsetSeconds(), 90.0, 0.2);
        EXPECT_NEAR(duration<double>(s.clock->Now() - s.now).count(), 90.0, 0.2);
    }
    for (auto answer : {FakeSntpServer::Answer::Short, FakeSntpServer::Answer::WrongMode, FakeSntpServer::Answer::Silent}) {
        ServicesHarness s;
        // The server is made directly here, since Clock::Start would wait for the answer at once
        // and hide how long Init itself takes. Real time is measured with steady_clock because the
        // harness's now does not move by itself.
        FakeSntpServer server(answer, 90);
        TimeManager::SetTimeServer("127.0.0.1", server.Port());
        const auto started = steady_clock::now();
        s.clock->Init();
        // Start-up does not wait for the answer: frames run while the query is out.
        EXPECT_LT(steady_clock::now() - started, milliseconds(100));
        s.Step(3);
        s.clock->WaitForNetworkTime();
        // A server that stays silent must be given up within this limit, frames included.
        EXPECT_LE(steady_clock::now() - started, milliseconds(3200));
        EXPECT_FALSE(s.clock->IsNetworkTimePending());
        EXPECT_FALSE(s.clock->NetTime().has_value());
        // An exact comparison is right here: a failed query must leave the offset at zero, not
        // near it.
        EXPECT_EQ(s.clock->OffsetSeconds(), 0.0);
        EXPECT_EQ(s.clock->Now(), s.now);
    }
}

TEST(TimeManager, DayCounterCountsPlayDaysAcrossGapsAndStopsAfterThirty)
{
    ServicesHarness s;
    Clock().Start(s);
    // Reading the counter is also what counts the day, so each step moves the time first and then
    // reads once.
    EXPECT_EQ(s.clock->GetDayCounter(), 1);
    EXPECT_EQ(s.clock->GetDayCounter(), 1) << "same day";
    s.Pass(days(1));
    EXPECT_EQ(s.clock->GetDayCounter(), 2);
    s.Pass(days(5));
    EXPECT_EQ(s.clock->GetDayCounter(), 3) << "a gap counts one play day";
    // With the first day as 0, the last one counted was day 6 and now is day 4. That read makes
    // day 4 the new reference, which is why day 5 counts as the fourth play day below even though
    // it comes before day 6.
    s.Pass(-days(2));
    EXPECT_EQ(s.clock->GetDayCounter(), 3) << "a clock turned back counts nothing";
    s.Pass(hours(5));
    EXPECT_EQ(s.clock->GetDayCounter(), 3) << "and does not wait for the day it had counted";
    s.Pass(days(1));
    EXPECT_EQ(s.clock->GetDayCounter(), 4);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::daycounter, 0), 4);
    for (int day = 5; day <= 30; ++day) {
        s.Pass(days(1));
        EXPECT_EQ(s.clock->GetDayCounter(), day);
    }
    s.Pass(days(1));
    EXPECT_EQ(s.clock->GetDayCounter(), 0) << "the 31st play day";
}

TEST(TimeManager, HotTimeWindowsAtTheirEdgesInLocalTime)
{
    ServicesHarness s;
    s.localOffset = hours(9);
    // Each window includes its start and excludes its end: 11:00 up to 13:00 and 20:00 up to
    // 22:00. The hours are local, so with the offset of nine hours 11:00 is 02:00 UTC.
    const std::pair<int, int> edges[] = {{10, 59}, {11, 0}, {12, 59}, {13, 0}, {19, 59}, {20, 0}, {21, 59}, {22, 0}};
    const bool hot[] = {false, true, true, false, false, true, true, false};
    for (std::size_t i = 0; i < std::size(edges); ++i) {
        s.SetLocal(2026, 3, 5, edges[i].first, edges[i].second);
        EXPECT_EQ(s.clock->IsHotTime(), hot[i]) << edges[i].first << ":" << edges[i].second;
    }
}

TEST(TimeManager, HotTimeRewardOncePerWindowAndDay)
{
    ServicesHarness s;
    s.localOffset = hours(9);
    int shown = 0;
    // Set before the clock starts, so that a reward shown during start-up would be counted too.
    s.clock->HotTimeRewardShow = [&](const FreeReward&) { ++shown; };
    // First start at 09:00: window 1's first reward is tomorrow.
    s.SetLocal(2026, 3, 5, 9, 0);
    Clock().Start(s);
    s.SetLocal(2026, 3, 5, 11, 30);
    s.clock->HotTimeReward();
    EXPECT_EQ(shown, 0);
    // Next day in the window: given, and the next one is tomorrow at 10:59.
    s.SetLocal(2026, 3, 6, 12, 30);
    // The reward may be coins or boosters, so both are noted and a change in either one counts as
    // granted.
    const int coins = s.game->m_GameData.MyGold;
    const std::vector<int> boosters = s.game->m_GameData.MyItemCnt;
    s.clock->HotTimeReward();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(s.game->m_GameData.MyGold > coins || s.game->m_GameData.MyItemCnt != boosters) << "something was granted";
    // The next reward falls due a minute before the window opens at 11:00, so it is ready from the
    // window's first minute.
    s.SetLocal(2026, 3, 7, 10, 59);
    EXPECT_EQ(TimeManager::ToIsoText(s.clock->HotTimeRewardTime(1)), TimeManager::ToIsoText(s.now));
    s.SetLocal(2026, 3, 6, 12, 45);
    s.clock->HotTimeReward();
    EXPECT_EQ(shown, 1) << "not twice the same day";
    // Window 2 the same evening is its own reward, already due since start-up.
    s.SetLocal(2026, 3, 6, 20, 10);
    s.clock->HotTimeReward();
    EXPECT_EQ(shown, 2);
    // Outside both windows nothing happens.
    s.SetLocal(2026, 3, 8, 15, 0);
    s.clock->HotTimeReward();
    EXPECT_EQ(shown, 2);
    // Without a screen of its own the reward is shown in the one-button window.
    s.clock->HotTimeRewardShow = nullptr;
    // Window 1 has been due since 10:59 the day before. The missed day is not made up for: one
    // call opens one window.
    s.SetLocal(2026, 3, 8, 11, 5);
    s.clock->HotTimeReward();
    EXPECT_EQ(s.log.Count("windows:open one_button_window"), 1);
}

TEST(TimeManager, DatesAreStoredAsIsoTextAndAnUnreadableOneReadsAsItsDefault)
{
    ServicesHarness s;
    std::vector<std::string> lines;
    // The engine's switch and the game's own flag are both turned on so that the warnings reach
    // the sink.
    engine::Log::SetEnabled(engine::Log::Level::Warning, true);
    engine::Log::SetSink([&](engine::Log::Level, const std::string& line) { lines.push_back(line); });
    Util::Debug::bLogWarning = true;
    // Text of another culture, as an older store would hold.
    SecurityPlayerPrefs::SetString(StoreKeys::adrewardgift, "05.03.2026 10:00:00");
    SecurityPlayerPrefs::SetString(StoreKeys::dailyreward, "garbage");
    Clock().Start(s);
    EXPECT_FALSE(s.clock->IsAdGiftCoolTime()) << "the default: available now";
    s.clock->SetAdCoinCoolTime();
    // What is stored is the end of the cool-down, 180 s after the harness's start at 09:00 UTC.
    EXPECT_EQ(SecurityPlayerPrefs::GetString(StoreKeys::adrewardcoin, ""), "2026-03-05T09:03:00Z");
    int warned = 0;
    for (const std::string& line : lines)
        warned += line.find("does not read") != std::string::npos;
    // One warning for each of the two unreadable dates.
    EXPECT_EQ(warned, 2);
    // The sink refers to the local lines and the switches are global, so both are put back before
    // the test ends.
    engine::Log::SetSink({});
    engine::Log::ResetSwitches();
    Util::Debug::bLogWarning = false;
    EXPECT_EQ(TimeManager::FromIsoText("2026-03-05T10:59:00+09:00"), TimeManager::FromIsoText("2026-03-05T01:59:00Z"));
    // In turn: no text, a day that does not exist, a space in place of the T, no time zone, and an
    // hour out of range.
    for (const char* bad : {"", "2026-02-30T10:00:00Z", "2026-03-05 10:00:00", "2026-03-05T10:00:00", "2026-03-05T25:00:00Z"})
        EXPECT_FALSE(TimeManager::FromIsoText(bad).has_value()) << bad;
}

TEST(TimeManager, NotificationsAreScheduledForTheNextWindowStartsAndCancelledWhenOff)
{
    ServicesHarness s;
    s.localOffset = hours(9);
    s.SetLocal(2026, 3, 5, 12, 0);
    bool granted = false;
    // The answer to the request arrives with the next step, so the step comes before the check and
    // before the clock starts.
    s.notifications->RequestPermission([&](bool g) { granted = g; });
    s.Step();
    ASSERT_TRUE(granted);
    Clock().Start(s);
    auto scheduled = s.notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    // SetLocal serves here only to turn a local time into the time point to compare with. The list
    // is ordered by window and not by time: the first entry fires on the 6th, the second on the
    // evening of the 5th.
    s.SetLocal(2026, 3, 6, 11, 0);
    EXPECT_EQ(scheduled[0].fireTime, s.now) << "window 1 has begun today: tomorrow";
    s.SetLocal(2026, 3, 5, 20, 0);
    EXPECT_EQ(scheduled[1].fireTime, s.now) << "window 2 later today";
    EXPECT_EQ(scheduled[0].title, "Hot Time!");
    EXPECT_NE(scheduled[0].text.find(" (11:00 ~ 13:00)"), std::string::npos);
    EXPECT_NE(scheduled[1].text.find(" (20:00 ~ 22:00)"), std::string::npos);
    EXPECT_EQ(scheduled[0].repeat, hours(24));
    auto channel = s.notifications->GetChannel("HotTime");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->importance, 3);
    EXPECT_EQ(channel->description, "HotTime notifications");
    // What a person could read in the data folder.
    auto text = engine::Files::ReadText(s.notifications->File());
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(nlohmann::json::parse(*text)["scheduled"].size(), 2u);

    s.clock->SetNotification(false);
    EXPECT_TRUE(s.notifications->Scheduled().empty());
    EXPECT_FALSE(s.notifications->GetChannel("HotTime").has_value());
    // The default of 1 differs from the expected 0, so a value that was never stored cannot pass
    // for switched off.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt(StoreKeys::notification, 1), 0);
    // Switching on again schedules both windows at once, without another Init.
    s.clock->SetNotification(true);
    EXPECT_EQ(s.notifications->Scheduled().size(), 2u);
}
