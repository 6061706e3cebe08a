/*
 * Gives the current UTC time and the local offset, and turns instants into ISO text and back. Each
 * of the two sources can be replaced by an override in a function-local static, which is checked
 * on every call before the system is asked. Parsing takes a 19-character date and time, then an
 * optional fraction, then a required zone.
 */
#include "engine/device/DeviceClock.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {
std::function<DeviceClock::TimePoint()>& NowOverride()
{
    static std::function<DeviceClock::TimePoint()> now;
    return now;
}
std::optional<std::chrono::seconds>& OffsetOverride()
{
    static std::optional<std::chrono::seconds> offset;
    return offset;
}
} // namespace

DeviceClock::TimePoint DeviceClock::UtcNow()
{
    if (NowOverride())
        return NowOverride()();
    return std::chrono::system_clock::now();
}

std::chrono::seconds DeviceClock::LocalOffset(TimePoint at)
{
    if (OffsetOverride())
        return *OffsetOverride();
    std::time_t t = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    if (!localtime_r(&t, &local))
        return std::chrono::seconds(0);
    // Seconds east of UTC, with any daylight saving in force at that instant: 7200 for two hours
    // ahead.
    return std::chrono::seconds(local.tm_gmtoff);
}

std::string DeviceClock::IsoText(TimePoint utc)
{
    using namespace std::chrono;
    // floor rounds down, not toward zero, so half a second before 1970 becomes 23:59:59 on the day
    // before instead of 00:00:00.
    const auto secs = floor<seconds>(utc);
    const auto day = floor<days>(secs);
    const year_month_day ymd{day};
    const hh_mm_ss<seconds> hms{secs - day};
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                  static_cast<int>(hms.seconds().count()));
    return text;
}

std::optional<DeviceClock::TimePoint> DeviceClock::ParseIso(const std::string& text)
{
    using namespace std::chrono;
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
    // The widths are only upper limits, so the count of 19 characters also has to fit:
    // "2026-3-5T10:59:00" reads six fields but stops at 17.
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6 || used != 19)
        return std::nullopt;
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    // ok() refuses days the month lacks, such as 30 February. A second of 60 is let through and
    // carries into the next minute.
    if (!ymd.ok() || h > 23 || mi > 59 || s > 60 || y < 1)
        return std::nullopt;
    std::size_t at = 19;
    if (at < text.size() && text[at] == '.') {
        ++at;
        // The digits are passed over and dropped, so "10:59:00.75Z" gives 10:59:00.
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
    }
    seconds offset{0};
    const std::string zone = text.substr(at);
    if (zone == "Z") {
    } else if (zone.size() == 6 && (zone[0] == '+' || zone[0] == '-') && zone[3] == ':'
               && std::isdigit(static_cast<unsigned char>(zone[1])) && std::isdigit(static_cast<unsigned char>(zone[2]))
               && std::isdigit(static_cast<unsigned char>(zone[4])) && std::isdigit(static_cast<unsigned char>(zone[5]))) {
        const int oh = (zone[1] - '0') * 10 + (zone[2] - '0');
        const int om = (zone[4] - '0') * 10 + (zone[5] - '0');
        offset = hours(oh) + minutes(om);
        if (zone[0] == '-')
            offset = -offset;
    } else {
        return std::nullopt;
    }
    // The text holds the time in its own zone, so the offset is taken away: 12:00:00+02:00 is
    // 10:00:00 UTC.
    const sys_seconds at_utc = sys_days{ymd} + hours(h) + minutes(mi) + seconds(s) - offset;
    return time_point_cast<system_clock::duration>(at_utc);
}

void DeviceClock::SetNowOverride(std::function<TimePoint()> now) { NowOverride() = std::move(now); }

void DeviceClock::SetLocalOffsetOverride(std::optional<std::chrono::seconds> offset) { OffsetOverride() = offset; }

} // namespace engine
