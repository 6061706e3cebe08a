/*
 * Keeps the game's clock and what is timed by it: ad cool-downs, the daily reward, the day
 * counter, hot-time gifts and their notifications. Init starts a network time query and loads the
 * stored dates; OnFrame later takes the answer, whose offset Now adds to the device's UTC time.
 * Cool-downs, the daily reward and the day counter go by Now, whereas the hot-time windows follow
 * the device's local clock without that offset. Init has to run before the timers are asked, since
 * it fills the members they compare with.
 */
#include "game/core/TimeManager.h"

#include "game/core/Debug.h"
#include "game/core/FreeReward.h"
#include "game/core/PlayerAssetManager.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TableDataManager.h"
#include "game/services/AdManager.h"
#include "game/ui/OneButtonWindow.h"
#include "game/ui/WindowManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/device/DeviceClock.h"
#include "engine/device/NotificationCenter.h"
#include "engine/device/SntpClient.h"
#include "engine/io/SettingsFile.h"

#include <algorithm>
#include <cstdio>

using namespace std::chrono;

namespace {

constexpr milliseconds QueryBound{3000};
// Serves as both id and name of the channel. The id must stay the same between runs, or GetChannel
// will not find the channel registered earlier.
const std::string ChannelId = "HotTime";

// Expects a time already shifted to local; 13:45 gives 13.
int LocalHour(TimeManager::DateTime localNow)
{
    const auto day = floor<days>(localNow);
    return static_cast<int>(duration_cast<hours>(localNow - day).count());
}

// The date in whatever offset t carries. For Now() that is UTC, so the daily reward and the day
// counter turn over at midnight UTC.
sys_days DateOf(TimeManager::DateTime t) { return floor<days>(t); }

} // namespace

TimeManager::TimeManager() = default;
TimeManager::~TimeManager() = default;

TimeManager* TimeManager::Instance() { return s_Instance; }

void TimeManager::SetTimeServer(std::string host, int port)
{
    s_serverHost = std::move(host);
    s_serverPort = port;
    // Marks the server as chosen by the caller, so Init leaves the settings file alone even when
    // the host given is empty. It takes effect only when set before Init.
    s_serverSet = true;
}

void TimeManager::OnCreate()
{
    // The first manager created stays the instance; a later one does not replace it.
    if (!s_Instance)
        s_Instance = this;
    if (!GetObject().Parent() && engine::Engine::Current())
        engine::Engine::Get().KeepAcrossLoads(GetObject());
    // Registered with this as owner so that OnRelease can take the handler out again. The lambda
    // holds a bare pointer and must not outlive the object.
    AdManager::ShowInterstitialEndCall.Add([this] { ShowInterstitial(); }, this);
}

void TimeManager::OnRelease()
{
    AdManager::ShowInterstitialEndCall.RemoveOwner(this);
    if (s_Instance == this)
        s_Instance = nullptr;
}

void TimeManager::OnFrame()
{
    if (!m_query)
        return;
    // While there is no result the query is kept and asked again on the next frame. Once there is
    // one, the query is dropped, so an answer is applied a single time.
    if (std::optional<engine::SntpClient::Result> result = m_query->Take()) {
        m_query.reset();
        if (result->answer)
            ApplyNetworkTime(result->answer->serverTime, result->answer->offsetSeconds);
        else
            Util::Debug::LogWarning("network time: " + result->fault + "; the clock stays on device time");
    }
}

bool TimeManager::IsNetworkTimePending() const { return m_query && m_query->IsPending(); }

// Calls OnFrame itself after the wait, so a result that has arrived is already in Now when this
// returns.
void TimeManager::WaitForNetworkTime()
{
    if (!m_query)
        return;
    m_query->Wait();
    OnFrame();
}

// An absent or non-positive time leaves the former offset in place, but m_netTime takes the new
// value either way, and IsDailyReward tests it.
void TimeManager::ApplyNetworkTime(std::optional<DateTime> netTime, double offsetSeconds)
{
    m_netTime = netTime;
    if (netTime && netTime->time_since_epoch().count() > 0)
        m_offsetTimeSec = offsetSeconds;
}

// The offset may have a fraction and is converted to the clock's own ticks: with 90.5 seconds, a
// device time of 10:00:00 becomes 10:01:30.5.
TimeManager::DateTime TimeManager::Now() const
{
    return engine::DeviceClock::UtcNow() + duration_cast<system_clock::duration>(duration<double>(m_offsetTimeSec));
}

TimeManager::DateTime TimeManager::LocalNow() const { return engine::DeviceClock::ToLocal(engine::DeviceClock::UtcNow()); }

void TimeManager::Init()
{
    std::string host = s_serverHost;
    int port = s_serverPort;
    if (!s_serverSet) {
        if (auto settings = engine::SettingsFile::FromEnvironment()) {
            host = settings->Get("time_server").value_or("");
            // 123 is the standard NTP port, used when the settings name none.
            port = std::atoi(settings->Get("time_server_port").value_or("123").c_str());
        }
    }
    if (host.empty()) {
        Util::Debug::LogWarning("network time: no time server set; the clock stays on device time");
    } else {
        m_query = std::make_unique<engine::SntpClient>();
        // The answer arrives later through OnFrame, so the defaults below are taken before its
        // offset applies.
        m_query->Start(host, port, QueryBound);
    }

    // The ad interval starts at launch, so on a steady clock IsAdTime stays false for the first
    // AD_INTERVAL seconds.
    m_adTime = Now();
    const DateTime now = Now();
    // With nothing stored, the end of the cool-down is now, which leaves no waiting time.
    m_adRewardCoin = ReadDate(StoreKeys::adrewardcoin, now);
    m_adRewardGift = ReadDate(StoreKeys::adrewardgift, now);
    // The default is the epoch, so a player without a stored claim can collect as soon as network
    // time is known.
    m_dailyReward = ReadDate(StoreKeys::dailyreward, DateTime{});
    m_rateStage = SecurityPlayerPrefs::GetInt(StoreKeys::ratestage, RATE_STAGE_FIRST);
    m_lastPlayTime = ReadDate(StoreKeys::lastplaytime, now);
    m_dayCounter = SecurityPlayerPrefs::GetInt(StoreKeys::daycounter, 1);
    m_notification = SecurityPlayerPrefs::GetInt(StoreKeys::notification, 1) == 1;
    m_adRemove = 0;
    m_hotTimeReward1 = ReadDate(StoreKeys::hottimereward1, FirstRewardTime(HOT_TIME1_START, HOT_TIME1_END));
    m_hotTimeReward2 = ReadDate(StoreKeys::hottimereward2, FirstRewardTime(HOT_TIME2_START, HOT_TIME2_END));
    // Comes after the stored switch is read, because m_notification decides between scheduling and
    // clearing.
    Initialize_Notification();
}

// Text that does not parse is treated like a missing date but logged; the stored value itself is
// not rewritten here.
TimeManager::DateTime TimeManager::ReadDate(const std::string& key, DateTime fallback) const
{
    const std::string text = SecurityPlayerPrefs::GetString(key, "");
    if (text.empty())
        return fallback;
    if (std::optional<DateTime> t = FromIsoText(text))
        return *t;
    Util::Debug::LogWarning("stored date " + key + " does not read; using its default");
    return fallback;
}

void TimeManager::WriteDate(const std::string& key, DateTime value) const
{
    SecurityPlayerPrefs::SetString(key, ToIsoText(value));
    SecurityPlayerPrefs::Save();
}

std::string TimeManager::ToIsoText(DateTime t) { return engine::DeviceClock::IsoText(t); }

std::optional<TimeManager::DateTime> TimeManager::FromIsoText(const std::string& text)
{
    return engine::DeviceClock::ParseIso(text);
}

// Finds the date in local time and takes the offset off again, so the result is UTC. At 20:00 UTC
// with an offset of +9 hours it is 05:00 local on the next date; TomorrowAt(11, 59) is then 11:59
// local one day later, or 02:59 UTC.
TimeManager::DateTime TimeManager::TomorrowAt(int hour, int minute) const
{
    const DateTime utc = engine::DeviceClock::UtcNow();
    const seconds offset = engine::DeviceClock::LocalOffset(utc);
    const sys_days today = DateOf(utc + offset);
    return DateTime(today + days(1) + hours(hour) + minutes(minute)) - offset;
}

// Gives the minute before a window opens, in UTC: today's inside the window, tomorrow's outside
// it. For a window from 12 to 14, a first start at 13:20 gives 11:59 today, which has passed, so
// HotTimeReward can pay at once.
TimeManager::DateTime TimeManager::FirstRewardTime(int startHour, int endHour) const
{
    const DateTime utc = engine::DeviceClock::UtcNow();
    const seconds offset = engine::DeviceClock::LocalOffset(utc);
    const DateTime local = utc + offset;
    const int hour = LocalHour(local);
    const sys_days day = DateOf(local) + days(hour < startHour || hour >= endHour ? 1 : 0);
    return DateTime(day + hours(startHour) - minutes(1)) - offset;
}

TimeManager::DateTime TimeManager::NextWindowStart(int startHour) const
{
    const DateTime utc = engine::DeviceClock::UtcNow();
    const seconds offset = engine::DeviceClock::LocalOffset(utc);
    const DateTime local = utc + offset;
    // The start hour itself already counts as passed, so the result lies in the future: for a
    // start at 12, 11:59 gives today and 12:00 gives tomorrow.
    const sys_days day = DateOf(local) + days(LocalHour(local) < startHour ? 0 : 1);
    return DateTime(day + hours(startHour)) - offset;
}

// Returns the time left, zero or negative once the cool-down is over. It takes until by reference
// because it may correct the member, and it writes to the store only in that case, so frequent
// asking stays cheap.
std::chrono::seconds TimeManager::CoolLeft(DateTime& until, const std::string& key, int length) const
{
    // A clock turned back would leave more than the whole cool-down: it restarts from now
    // instead, so it ends at most its length from now.
    const DateTime latest = Now() + seconds(length);
    if (until > latest) {
        until = latest;
        WriteDate(key, until);
    }
    // Cuts to whole seconds, so the last part of a second reads as 0 and the IsAd...CoolTime
    // checks already report the cool-down as over.
    return duration_cast<seconds>(until - Now());
}

void TimeManager::SetAdCoinCoolTime()
{
    m_adRewardCoin = Now() + seconds(COOL_TIME_COIN);
    WriteDate(StoreKeys::adrewardcoin, m_adRewardCoin);
}

std::chrono::seconds TimeManager::GetAdCoinCoolTime() const
{
    return CoolLeft(m_adRewardCoin, StoreKeys::adrewardcoin, COOL_TIME_COIN);
}
bool TimeManager::IsAdCoinCoolTime() const { return GetAdCoinCoolTime() > seconds(0); }

void TimeManager::SetAdGiftCoolTime()
{
    m_adRewardGift = Now() + seconds(COOL_TIME_GIFT);
    WriteDate(StoreKeys::adrewardgift, m_adRewardGift);
}

std::chrono::seconds TimeManager::GetAdGiftCoolTime() const
{
    return CoolLeft(m_adRewardGift, StoreKeys::adrewardgift, COOL_TIME_GIFT);
}
bool TimeManager::IsAdGiftCoolTime() const { return GetAdGiftCoolTime() > seconds(0); }

void TimeManager::SetDailyReward()
{
    m_dailyReward = Now();
    WriteDate(StoreKeys::dailyreward, m_dailyReward);
}

bool TimeManager::IsDailyReward() const
{
    // Without a network answer the date would rest on the device clock alone, so the reward stays
    // closed.
    if (!m_netTime)
        return false;
    const sys_days today = DateOf(Now());
    const sys_days last = DateOf(m_dailyReward);
    // A last date more than a day ahead came from a clock that was wrong then; it does not lock.
    return today > last || last > today + days(1);
}

// The second test covers a clock set back: when Now is more than the interval before the last ad,
// ads are allowed again instead of waiting for the old time to return.
bool TimeManager::IsAdTime() const { return Now() - m_adTime > seconds(AD_INTERVAL) || Now() < m_adTime - seconds(AD_INTERVAL); }
void TimeManager::SetAdTime() { m_adTime = Now(); }

void TimeManager::ShowInterstitial() { ++m_adRemove; }

void TimeManager::SetAdRemove(bool bReset)
{
    if (bReset) {
        m_adRemove = 0;
        // From here on IsAdRemove stays false however many more ads are counted.
        m_noShowAdRemove = true;
    } else {
        ++m_adRemove;
    }
}

// The comparison is strict, so it takes AD_REMOVE_COUNT + 1 counted ads.
bool TimeManager::IsAdRemove() const { return !m_noShowAdRemove && m_adRemove > AD_REMOVE_COUNT; }

// Moves the threshold on from its former value, not from the current stage: the first call makes
// it RATE_STAGE_FIRST + RATE_STAGE_STEP.
void TimeManager::SetRateStage()
{
    m_rateStage += RATE_STAGE_STEP;
    SecurityPlayerPrefs::SetInt(StoreKeys::ratestage, m_rateStage);
    SecurityPlayerPrefs::Save();
}

bool TimeManager::IsRateStage(int currentStage) const { return currentStage >= m_rateStage; }

// Besides answering, this advances and stores the counter when the date has changed. It adds one
// however long the gap was, so a return after five days counts one day; further calls on the same
// date add nothing.
int TimeManager::GetDayCounter()
{
    const DateTime now = Now();
    const sys_days today = DateOf(now);
    const sys_days last = DateOf(m_lastPlayTime);
    if (today > last) {
        m_lastPlayTime = now;
        ++m_dayCounter;
        // Date and count are both set before the one Save, so they are stored together.
        SecurityPlayerPrefs::SetString(StoreKeys::lastplaytime, ToIsoText(m_lastPlayTime));
        SecurityPlayerPrefs::SetInt(StoreKeys::daycounter, m_dayCounter);
        SecurityPlayerPrefs::Save();
    } else if (today < last) {
        // The clock went back: count from here without granting a day.
        m_lastPlayTime = now;
        WriteDate(StoreKeys::lastplaytime, m_lastPlayTime);
    }
    // Past the maximum the answer is 0, while the stored count keeps growing.
    return m_dayCounter > m_dayCounterMax ? 0 : m_dayCounter;
}

bool TimeManager::IsHotTime() const
{
    const int hour = LocalHour(LocalNow());
    // The end hour is outside the window: for 12 to 14, 13:59 is in and 14:00 is out.
    return (hour >= HOT_TIME1_START && hour < HOT_TIME1_END) || (hour >= HOT_TIME2_START && hour < HOT_TIME2_END);
}

// Pays one random row of the free-coin table when the local hour lies in a window whose reward
// time has passed. Outside the windows it does nothing.
void TimeManager::HotTimeReward()
{
    const int hour = LocalHour(LocalNow());
    int window = 0;
    if (hour >= HOT_TIME1_START && hour < HOT_TIME1_END)
        window = 1;
    else if (hour >= HOT_TIME2_START && hour < HOT_TIME2_END)
        window = 2;
    if (window == 0)
        return;
    DateTime& rewardTime = window == 1 ? m_hotTimeReward1 : m_hotTimeReward2;
    const int start = window == 1 ? HOT_TIME1_START : HOT_TIME2_START;
    // A reward time pushed far ahead by a clock that was wrong waits no longer than a day.
    const DateTime next = TomorrowAt(start - 1, 59);
    rewardTime = std::min(rewardTime, next);
    if (!(engine::DeviceClock::UtcNow() > rewardTime))
        return;
    // Moved on and stored before the row is drawn, so calling again in the same window pays
    // nothing more. An empty table or a row of another type also uses up the window.
    rewardTime = next;
    WriteDate(window == 1 ? StoreKeys::hottimereward1 : StoreKeys::hottimereward2, rewardTime);

    const std::vector<FreeReward>& rows = TableDataManager::Instance().m_FreeRewardlist;
    if (rows.empty()) {
        Util::Debug::LogWarning("hot time: the free-coin table is empty; no reward");
        return;
    }
    const FreeReward row = rows[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(rows.size())))];
    if (row.type == 1)
        PlayerAssetManager::Instance().AddItem(row.kind - 1, row.reward);
    else if (row.type == 0)
        PlayerAssetManager::Instance().AddCoin(row.reward);
    else
        return;
    // By now the reward is in the wallet; what follows only shows it. A handler that is set takes
    // the place of the gift window, and without a window manager nothing is shown.
    if (HotTimeRewardShow) {
        HotTimeRewardShow(row);
        return;
    }
    WindowManager* windows = WindowManager::Instance();
    OneButtonWindow* gift = windows ? windows->Open<OneButtonWindow>(WindowIds::one_button_window) : nullptr;
    if (!gift)
        return;
    if (row.type == 1)
        gift->SetUI(152, 153, row.reward, row.kind - 1, nullptr);
    else
        gift->SetUIByCoin(152, 153, row.reward, nullptr);
}

void TimeManager::SetNotification(bool on)
{
    m_notification = on;
    SecurityPlayerPrefs::SetInt(StoreKeys::notification, on ? 1 : 0);
    SecurityPlayerPrefs::Save();
    // Applies the new switch at once: on schedules both windows anew, off clears them and the
    // channel.
    Initialize_Notification();
}

void TimeManager::Initialize_Notification()
{
    engine::NotificationCenter& centre = engine::NotificationCenter::Get();
    if (!centre.HasPermission())
        return;
    const DateTime fire1 = NextWindowStart(HOT_TIME1_START);
    const DateTime fire2 = NextWindowStart(HOT_TIME2_START);
    if (!m_notification) {
        centre.CancelAllScheduled();
        centre.CancelAllDisplayed();
        centre.DeleteChannel(ChannelId);
        return;
    }
    std::optional<engine::NotificationCenter::Channel> channel = centre.GetChannel(ChannelId);
    // The 3 must match the importance set on fresh below, or the channel would be deleted and
    // registered again on each call.
    if (!channel || channel->importance != 3) {
        if (channel)
            engine::Log::Info("isChannel faise");
        engine::Log::Info("RegisterNotificationChannel");
        centre.DeleteChannel(ChannelId);
        engine::NotificationCenter::Channel fresh;
        fresh.id = ChannelId;
        fresh.name = ChannelId;
        fresh.description = "HotTime notifications";
        fresh.importance = 3;
        fresh.showBadge = true;
        fresh.bypassDnd = false;
        fresh.lights = false;
        fresh.vibration = false;
        centre.RegisterChannel(fresh);
    }
    // Clears earlier schedules first, since this runs at each Init and each switch change and
    // would otherwise pile up repeats.
    centre.CancelAllScheduled();
    centre.CancelAllDisplayed();
    const TableDataManager& texts = TableDataManager::Instance();
    const std::pair<int, int> windows[] = {{HOT_TIME1_START, HOT_TIME1_END}, {HOT_TIME2_START, HOT_TIME2_END}};
    const DateTime fires[] = {fire1, fire2};
    for (int i = 0; i < 2; ++i) {
        char span[32];
        // Hours 12 and 14 give " (12:00 ~ 14:00)", 16 characters, well within the buffer.
        std::snprintf(span, sizeof span, " (%02d:00 ~ %02d:00)", windows[i].first, windows[i].second);
        engine::NotificationCenter::Notification note;
        note.channel = ChannelId;
        // The texts are fixed at scheduling time, so the text table and language must be ready
        // before this runs; a later language change shows only after scheduling again.
        note.title = texts.GetLocalizeText(150);
        note.text = texts.GetLocalizeText(151) + span;
        note.showTimestamp = true;
        note.style = "bigtext";
        note.fireTime = fires[i];
        // Repeats daily from the first fire time, so one note per window is enough.
        note.repeat = hours(24);
        centre.Schedule(note);
    }
}

// Reverses the four bytes: 0x11223344 becomes 0x44332211, and a second call restores the value.
std::uint32_t TimeManager::SwapEndianness(std::uint32_t x)
{
    return ((x & 0x000000FFu) << 24) | ((x & 0x0000FF00u) << 8) | ((x & 0x00FF0000u) >> 8) | ((x & 0xFF000000u) >> 24);
}
