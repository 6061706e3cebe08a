/*
 * Turns game happenings into named records in engine::EventLog, on an "analytics" and an
 * "attribution" channel, and keeps a day-based retention record in the encrypted store. OnBegin
 * loads that record, so the retention and daily calls belong after it. The retention loggers first
 * let GetRetentionCounter bring the day count up to date, then use one flag per event kind to send
 * at most once a day. Changes to the flags and dates are saved before the matching event goes out.
 */
#include "game/services/FirebaseManager.h"

#include "game/core/Debug.h"
#include "game/core/SecurityPlayerPrefs.h"
#include "game/core/StoreKeys.h"
#include "game/core/TimeManager.h"

#include "engine/device/DeviceClock.h"
#include "engine/device/EventLog.h"
#include "engine/device/PushMessages.h"

#include <nlohmann/json.hpp>

#include <cstdio>

using namespace std::chrono;

namespace {

// The game's own clock comes first; the device's UTC time serves only while there is no
// TimeManager.
FirebaseManager::DateTime ClockNow()
{
    if (TimeManager* clock = TimeManager::Instance())
        return clock->Now();
    return engine::DeviceClock::UtcNow();
}

// Whole calendar days from the date of t to today's date.
long long DaysUntilToday(FirebaseManager::DateTime t)
{
    // Both times are cut to midnight before subtracting, so 23:59 yesterday to 00:01 today is 1,
    // not 0. A date in the future gives a negative number.
    return (floor<days>(ClockNow()) - floor<days>(t)).count();
}

bool IsRetentionDay(int counter) { return counter == 3 || counter == 7 || counter == 14; }

// The pattern must take exactly one int. Results longer than 63 characters are cut off.
std::string Format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

void Analytics(const std::string& event, nlohmann::ordered_json params)
{
    engine::EventLog::Get().Record("analytics", event, params);
}

} // namespace

FirebaseManager* FirebaseManager::Instance() { return s_Instance; }

void FirebaseManager::OnCreate()
{
    // The first instance keeps the slot, and OnRelease clears it only for that instance, so
    // releasing a second one leaves the gateway reachable.
    if (!s_Instance)
        s_Instance = this;
    isLogScreen = SecurityPlayerPrefs::GetInt(StoreKeys::LogScreen, 0);
}

void FirebaseManager::OnBegin()
{
    m_logDataSave = LogDataSave::Load(ClockNow());
    engine::PushMessages& push = engine::PushMessages::Get();
    // Passing this as the owner lets OnRelease remove both handlers. They capture the raw pointer,
    // so they must not outlive the component.
    push.TokenReceived.Add([this](const std::string& token) { OnTokenReceived(token); }, this);
    push.MessageReceived.Add([this](const std::string& from, const std::string& body) { OnMessageReceived(from, body); },
                             this);
    // Subscribing comes after both handlers are in place, so a token or message that arrives at
    // once still finds them.
    push.Subscribe();
}

void FirebaseManager::OnRelease()
{
    engine::PushMessages::Get().TokenReceived.RemoveOwner(this);
    engine::PushMessages::Get().MessageReceived.RemoveOwner(this);
    if (s_Instance == this)
        s_Instance = nullptr;
}

void FirebaseManager::OnAppQuit()
{
    // The first quit stores 1. Later runs read that back in OnCreate and skip the write.
    if (isLogScreen == 0) {
        SecurityPlayerPrefs::SetInt(StoreKeys::LogScreen, 1);
        SecurityPlayerPrefs::Save();
    }
}

void FirebaseManager::OnTokenReceived(const std::string&) {}

void FirebaseManager::OnMessageReceived(const std::string& from, const std::string&)
{
    Util::Debug::Log("Received a new message from: " + from);
}

void FirebaseManager::LogEvent(const std::string& eventCategory) { Analytics(eventCategory, nlohmann::ordered_json::object()); }

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel, long long value)
{
    // The inner braces are one name and value pair, which the JSON library turns into an object
    // with a single member, such as {"Stage": 12}.
    Analytics(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel, const std::string& value)
{
    Analytics(eventCategory, {{eventLabel, value}});
}

void FirebaseManager::LogEvent(const std::string& eventCategory, const std::string& eventLabel1, long long value1,
                               const std::string& eventLabel2, long long value2)
{
    nlohmann::ordered_json params;
    // ordered_json keeps the parameters in the order they are set here. If both labels were equal,
    // only value2 would remain.
    params[eventLabel1] = value1;
    params[eventLabel2] = value2;
    Analytics(eventCategory, params);
}

void FirebaseManager::LogEvent_Play(int stage, int playcnt) { LogEvent("Stage_Play", "Stage", stage, "Count", playcnt); }

void FirebaseManager::LogEvent_Clear(int stage, int clearcnt, int playcnt)
{
    // The rate is a whole percentage, rounded down: 2 clears in 3 plays give 200 / 3 = 66. Zero
    // plays give 0 instead of a division by zero, and 100LL makes the product 64-bit so that large
    // counts do not overflow.
    LogEvent("Stage_Clear", "Stage", stage, "Rate", playcnt == 0 ? 0 : clearcnt * 100LL / playcnt);
    // A milestone goes to both channels under the same name, for example "StageClear_50". Nothing
    // here remembers earlier sends, so clearing that stage again reports it again.
    if (stage == 50 || stage == 100 || stage == 200 || stage == 500) {
        const std::string milestone = "StageClear_" + std::to_string(stage);
        LogEvent(milestone);
        LogAttribution(milestone);
    }
}

void FirebaseManager::LogEvent_Fail(int stage, int failcnt, int playcnt)
{
    LogEvent("Stage_Fail", "Stage", stage, "Rate", playcnt == 0 ? 0 : failcnt * 100LL / playcnt);
}

void FirebaseManager::LogEvent_Continue(int stage, int usecnt) { LogEvent("Stage_Continue", "Stage", stage, "Count", usecnt); }
void FirebaseManager::LogEvent_Score(int stage, std::int64_t score) { LogEvent("Stage_Score", "Stage", stage, "Score", score); }
void FirebaseManager::LogEvent_Star(int stage, int starcnt) { LogEvent("Stage_Star", "Stage", stage, "Star", starcnt); }
void FirebaseManager::LogEvent_PlayTime(int stage, int playtime) { LogEvent("Stage_PlayTime", "Stage", stage, "Time", playtime); }
void FirebaseManager::LogEvent_CashItem_H(int stage, int usecnt) { LogEvent("Item_Use", "Stage", stage, "CashItem_H", usecnt); }
void FirebaseManager::LogEvent_CashItem_B(int stage, int usecnt) { LogEvent("Item_Use", "Stage", stage, "CashItem_B", usecnt); }
void FirebaseManager::LogEvent_CashItem_L(int stage, int usecnt) { LogEvent("Item_Use", "Stage", stage, "CashItem_L", usecnt); }
// The location itself becomes the parameter name, with the constant 1 as its value;
// LogEvent_UseGold uses its type in the same way.
void FirebaseManager::LogEvent_AdLocation(int stage, const std::string& location) { LogEvent("Ad_Location", "Stage", stage, location, 1); }
void FirebaseManager::LogEvent_UseGold(int stage, const std::string& type, int gold) { LogEvent("Gold_Use", "Stage", stage, type, gold); }
void FirebaseManager::LogDayCounter(int day, int stage) { LogEvent("Day_Counter", "Day", day, "Stage", stage); }

void FirebaseManager::LogAttribution(const std::string& event, const std::string& attribute, const std::string& value)
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    // Without an attribute name the value is dropped and the record carries an empty object.
    if (!attribute.empty())
        fields[attribute] = value;
    engine::EventLog::Get().Record("attribution", event, fields);
}

void FirebaseManager::LogAdRevenue(const std::string& network, const std::string& currency, double revenue)
{
    engine::EventLog::Get().Record("attribution", "ad_revenue",
                                   {{"network", network}, {"currency", currency}, {"revenue", revenue}});
}

// Zero padding makes the names sort by stage: 42 gives "Stage_00042".
std::string FirebaseManager::GetCategoryStage(int stage) { return Format("Stage_%05d", stage); }

void FirebaseManager::LogScreen(const std::string&, int stage)
{
    if (stage != -1)
        (void)GetCategoryStage(stage);
}

// Compares the date of the last counted day with today. On the same day, or with the clock set
// back, the counter stays as it is; one day later it goes up; after a longer gap it ends at -1.
// With the counter at 2 on 5 May, a call on 6 May returns 3, while a first call on 7 May returns
// -1.
int FirebaseManager::GetRetentionCounter()
{
    LogDataSave& r = m_logDataSave;
    // -1 is final: the dates are no longer looked at and the count does not start again.
    if (r.m_retentionCounter < 0)
        return -1;
    const long long d = DaysUntilToday(r.m_retentionTime);
    if (d == 1) {
        // The date moves along with the counter so that the next step is measured from today. The
        // flags are cleared because they stand for events already sent on this one day.
        r.m_retentionTime = ClockNow();
        ++r.m_retentionCounter;
        r.m_retentionLog.fill(false);
        r.Save();
    } else if (d > 1) {
        r.m_retentionCounter = -1;
        r.m_retentionLog.fill(true);
    }
    return r.m_retentionCounter;
}

void FirebaseManager::Log_Retention()
{
    // The counter has to be fetched before the flag is read, since a new day clears the flags
    // inside that call.
    const int c = GetRetentionCounter();
    if (c < 0 || m_logDataSave.m_retentionLog[LogDataSave::retention])
        return;
    // Here the flag is set on every counted day, and the day is tested only afterwards.
    // Retention() tests the day first and leaves its flag alone on other days.
    m_logDataSave.m_retentionLog[LogDataSave::retention] = true;
    m_logDataSave.Save();
    if (IsRetentionDay(c))
        LogEvent(Format("retention_d%d", c));
}

// Shared path of the play and advertisement events: it sends once per flag on days 3, 7 and 14.
// eventFormat must hold one %d, so day 7 turns "inter_ad_retention_d%d" into
// "inter_ad_retention_d7".
void FirebaseManager::Retention(LogDataSave::RetentionLog flag, const char* eventFormat)
{
    const int c = GetRetentionCounter();
    if (c < 0 || m_logDataSave.m_retentionLog[flag] || !IsRetentionDay(c))
        return;
    m_logDataSave.m_retentionLog[flag] = true;
    m_logDataSave.Save();
    LogEvent(Format(eventFormat, c));
}

void FirebaseManager::Log_Retention_Play() { Retention(LogDataSave::play_retention, "play_retention_d%d"); }
void FirebaseManager::Log_Retention_inter_ad() { Retention(LogDataSave::inter_ad, "inter_ad_retention_d%d"); }
void FirebaseManager::Log_Retention_reward_ad() { Retention(LogDataSave::reward_ad, "reward_ad_retention_d%d"); }

void FirebaseManager::Log_Daily_First_Open()
{
    // Zero means today was already reported, and a negative number means the clock went back;
    // neither sends anything.
    if (DaysUntilToday(m_logDataSave.m_dailyFirstOpen) <= 0)
        return;
    const DateTime now = ClockNow();
    m_logDataSave.m_dailyFirstOpen = now;
    m_logDataSave.Save();
    const year_month_day ymd{floor<days>(now)};
    char date[16];
    // The year is reduced to two digits, so 7 March 2025 is sent as "25-03-07".
    std::snprintf(date, sizeof date, "%02d-%02u-%02u", static_cast<int>(ymd.year()) % 100,
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()));
    LogEvent("daily_first_open", "date", std::string(date));
}

FirebaseManager::LogDataSave FirebaseManager::LogDataSave::Load(DateTime now)
{
    // "-1" is the default for a store without a record, so a first start gives no warning.
    const std::string text = SecurityPlayerPrefs::GetString(StoreKeys::LogDataSave, "-1");
    std::optional<LogDataSave> record;
    if (text != "-1") {
        std::string fault;
        record = FromJson(text, fault);
        if (!record)
            Util::Debug::LogWarning("error Load Data " + StoreKeys::LogDataSave + " " + fault);
    }
    // Reached both for a missing record and for one that did not parse. Saving the new one
    // replaces the bad text, so the next start reads normally.
    if (!record) {
        record.emplace();
        record->Init(now);
        record->Save();
    }
    return *record;
}

void FirebaseManager::LogDataSave::Init(DateTime now)
{
    // A time point at the epoch counts as unset. Yesterday is chosen so that DaysUntilToday gives
    // 1 and the very first start is reported as a daily first open.
    if (m_dailyFirstOpen == DateTime{})
        m_dailyFirstOpen = now - days(1);
    if (m_retentionTime == DateTime{})
        m_retentionTime = now;
    m_retentionCounter = 0;
    m_retentionLog.fill(false);
}

void FirebaseManager::LogDataSave::Save() const
{
    SecurityPlayerPrefs::SetString(StoreKeys::LogDataSave, ToJson());
    SecurityPlayerPrefs::Save();
}

std::string FirebaseManager::LogDataSave::ToJson() const
{
    nlohmann::ordered_json j;
    // These key names must match the ones FromJson looks up; a renamed key makes stored records
    // unreadable, and Load would then start the count over.
    j["m_dailyFirstOpen"] = engine::DeviceClock::IsoText(m_dailyFirstOpen);
    j["m_retentionTime"] = engine::DeviceClock::IsoText(m_retentionTime);
    j["m_retentionCounter"] = m_retentionCounter;
    j["m_retentionLog"] = m_retentionLog;
    return j.dump();
}

std::optional<FirebaseManager::LogDataSave> FirebaseManager::LogDataSave::FromJson(const std::string& text,
                                                                                   std::string& fault)
{
    // parse, at and get throw on broken text, a missing key or a wrong type. The catch turns each
    // of these into a fault text, so Load only has to test for an empty result.
    try {
        const nlohmann::json j = nlohmann::json::parse(text);
        LogDataSave r;
        auto first = engine::DeviceClock::ParseIso(j.at("m_dailyFirstOpen").get<std::string>());
        auto retention = engine::DeviceClock::ParseIso(j.at("m_retentionTime").get<std::string>());
        if (!first || !retention) {
            fault = "a date does not read";
            return std::nullopt;
        }
        r.m_dailyFirstOpen = *first;
        r.m_retentionTime = *retention;
        r.m_retentionCounter = j.at("m_retentionCounter").get<int>();
        const auto& flags = j.at("m_retentionLog");
        // The size check keeps the loop below within the array. Adding a RetentionLog value raises
        // end, and records stored with the former size are then refused and begun anew.
        if (!flags.is_array() || flags.size() != end) {
            fault = "m_retentionLog is not four flags";
            return std::nullopt;
        }
        for (std::size_t i = 0; i < end; ++i)
            r.m_retentionLog[i] = flags[i].get<bool>();
        // -1 is a valid stored value, meaning a day was missed; only lower numbers are refused.
        if (r.m_retentionCounter < -1) {
            fault = "negative counter";
            return std::nullopt;
        }
        return r;
    } catch (const std::exception& e) {
        fault = e.what();
        return std::nullopt;
    }
}
