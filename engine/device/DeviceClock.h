#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The device's wall clock: UTC now and the local time zone's offset. Tests set both.
class DeviceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    // UTC now (the override when one is set).
    static TimePoint UtcNow();
    // Seconds the local time zone is ahead of UTC at that instant (the override when set).
    static std::chrono::seconds LocalOffset(TimePoint at);
    // The instant as local wall-clock time, still held in a time_point.
    static TimePoint ToLocal(TimePoint utc) { return utc + LocalOffset(utc); }

    // Invariant ISO-8601 UTC text to the second ("2026-03-05T10:59:00Z").
    static std::string IsoText(TimePoint utc);
    // Reads that text back (also with a "+hh:mm" offset or fractional seconds); none otherwise.
    static std::optional<TimePoint> ParseIso(const std::string& text);

    // Replaces the clock (tests); an empty function returns to the system clock.
    static void SetNowOverride(std::function<TimePoint()> now);
    // Fixes the local offset (tests); none returns to the system time zone.
    static void SetLocalOffsetOverride(std::optional<std::chrono::seconds> offset);
};

} // namespace engine
