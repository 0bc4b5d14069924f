#pragma once

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine {

// Thrown for a text that is not the date, span or format that it should be.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A signed length of time in 100 ns ticks. Its components truncate toward zero and all share its sign.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    // These saturate at about 10,000 years, so that sums of two cannot overflow.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
    // Both use [-][d.]hh:mm:ss[.fffffff].
    static TimeSpan Parse(std::string_view text);
    std::string ToString() const;

    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }

    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
    TimeSpan operator-() const { return {-ticks}; }
    TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
    TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
    auto operator<=>(const TimeSpan&) const = default;
};

// A clock reading in 100 ns ticks from 0001-01-01, which is also the unset value, with a mark of its zone.
// Comparing and subtracting look at the reading alone. Arithmetic stays within the years 1 to 9999.
class DateTime {
public:
    enum class Zone : uint8_t { Unmarked, Utc, Local };

    DateTime() = default;
    DateTime(int64_t ticks, Zone zone);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, Zone zone = Zone::Unmarked);

    // The live device clock.
    static DateTime Now() { return UtcNow().ToLocal(); }
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    static DateTime FromUnixTicks(int64_t ticks, Zone zone = Zone::Utc);
    // Reads "yyyy-MM-dd" with an optional "Thh:mm:ss[.fffffff]" and "Z" or offset. A text with an offset gives
    // local time. Throws FormatError.
    static DateTime Parse(std::string_view text);

    // The form that Parse reads back: local times carry their offset, UTC a "Z", unmarked ones nothing.
    std::string ToString() const;
    // Fills yyyy, MM, dd, HH, mm and ss in a pattern.
    std::string ToString(std::string_view pattern) const;

    // An unmarked reading is taken to be in the other zone.
    DateTime ToLocal() const;
    DateTime ToUtc() const;
    int64_t ToUnixTicks() const;

    int64_t Ticks() const { return ticks; }
    Zone GetZone() const { return zone; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks, zone}; }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
    bool operator==(DateTime other) const { return ticks == other.ticks; }
    auto operator<=>(DateTime other) const { return ticks <=> other.ticks; }

private:
    int64_t ticks = 0;
    Zone zone = Zone::Unmarked;
};

}  // namespace Engine
