/*
 * Turns texts into dates and spans and back, and moves readings between UTC and local time. Both
 * Parse functions drive a Scanner, which eats the text from the front and throws FormatError at
 * the first misfit. Dates rest on one tick count from 0001-01-01, which the DateTime constructor
 * clamps, so the calendar code and the four-digit years need no range checks of their own. Local
 * offsets come from the device, asked for the moment in question.
 */
#include "engine/time/date_time.h"

#include <fmt/format.h>

#include <chrono>

#include "engine/core/device.h"
#include "engine/text/strings.h"

namespace Engine {
namespace {

constexpr int64_t kDaysBeforeUnixEpoch = 719'162;
constexpr int64_t kUnixEpochTicks = kDaysBeforeUnixEpoch * TimeSpan::kTicksPerDay;
constexpr int64_t kMaxDays = 3'652'059;
// The last tick of 9999-12-31. Twice this is about 6.3e18, still below the int64_t limit of about
// 9.2e18.
constexpr int64_t kMaxTicks = kMaxDays * TimeSpan::kTicksPerDay - 1;
constexpr int kFractionDigits = 7;

// The division drops the time of day. It truncates toward zero, so it finds the right day only for
// ticks of 0 or more.
std::chrono::year_month_day CalendarDate(int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / TimeSpan::kTicksPerDay - kDaysBeforeUnixEpoch));
}

TimeSpan OffsetAt(int64_t utcTicks) {
    return TimeSpan::FromSeconds(Device::Current().UtcOffset((utcTicks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond));
}

// Reads a date or a span piece by piece, and throws at the first piece that does not fit.
class Scanner {
public:
    explicit Scanner(std::string_view text) : whole(text), rest(Trim(text)) {}

    bool Accept(char c) {
        if (!rest.starts_with(c)) return false;
        rest.remove_prefix(1);
        return true;
    }
    // A sign is not a digit and a run too long for an int gives no number, so both throw. The
    // count of digits is free: "2024-5-1" reads like "2024-05-01".
    int Number(int min, int max) {
        const std::optional<int> number = ToNumber<int>(Digits());
        Require(number && *number >= min && *number <= max);
        return *number;
    }
    int NumberAfter(char separator, int min, int max) {
        Require(Accept(separator));
        return Number(min, max);
    }
    // What follows the hours: ":mm[:ss[.fffffff]]".
    TimeSpan ClockTime(int hours) {
        // A span of 36 hours has to be written "1.12:00:00"; "36:00:00" throws here.
        Require(hours < 24);
        int64_t ticks = hours * TimeSpan::kTicksPerHour + NumberAfter(':', 0, 59) * TimeSpan::kTicksPerMinute;
        if (Accept(':')) ticks += Number(0, 59) * TimeSpan::kTicksPerSecond;
        if (Accept('.')) {
            std::string fraction(Digits());
            // Pads or cuts to whole ticks: "5" becomes "5000000", half a second, and an eighth
            // digit is dropped. Seven digits always fit an int.
            fraction.resize(kFractionDigits, '0');
            ticks += std::stoi(fraction);
        }
        return {ticks};
    }
    bool AtEnd() const { return rest.empty(); }
    void Require(bool holds) const {
        if (!holds) throw FormatError(fmt::format("\"{}\" is not a valid date or time", whole));
    }

private:
    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        Require(!digits.empty());
        rest.remove_prefix(digits.size());
        return digits;
    }

    // Views into the caller's text, which must outlive the scanner. The whole text is kept for the
    // error message.
    std::string_view whole, rest;
};

DateTime ApplyZoneSuffix(Scanner& scanner, DateTime reading) {
    if (scanner.AtEnd()) return reading;
    const DateTime asUtc(reading.Ticks(), DateTime::Zone::Utc);
    if (scanner.Accept('Z')) return asUtc;
    const bool isEast = scanner.Accept('+');
    scanner.Require(isEast || scanner.Accept('-'));
    // East is ahead of UTC, so its offset is subtracted: 12:00+02:00 is 10:00 UTC, which then
    // becomes local time.
    const TimeSpan offset = scanner.ClockTime(scanner.Number(0, 23));
    return (isEast ? asUtc - offset : asUtc + offset).ToLocal();
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Rounding has no dependable result for NaN or for a value beyond int64_t, so NaN gives a zero
    // span and the clamp comes before llround.
    if (std::isnan(seconds)) return {};
    return {std::llround(std::clamp<double>(seconds * kTicksPerSecond, -kMaxTicks, kMaxTicks))};
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    Scanner scanner(text);
    const bool isNegative = scanner.Accept('-');
    // Days if a dot follows, hours otherwise: "1.02:30:00" is 26.5 hours, "02:30:00" is 2.5.
    const int first = scanner.Number(0, kMaxDays);
    const TimeSpan span = scanner.Accept('.')
                              ? TimeSpan{first * kTicksPerDay} + scanner.ClockTime(scanner.Number(0, 23))
                              : scanner.ClockTime(first);
    scanner.Require(scanner.AtEnd());
    return isNegative ? -span : span;
}

std::string TimeSpan::ToString() const {
    // Formatting the positive span keeps the components free of signs: minus 90 minutes gives
    // "-01:30:00".
    if (ticks < 0) return "-" + (-*this).ToString();
    std::string text = Days() > 0 ? fmt::format("{}.", Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", Hours(), Minutes(), Seconds());
    if (const int64_t fraction = ticks % kTicksPerSecond) text += fmt::format(".{:07}", fraction);
    return text;
}

DateTime::DateTime(int64_t ticks, Zone zone) : ticks(std::clamp<int64_t>(ticks, 0, kMaxTicks)), zone(zone) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, Zone zone) {
    // The month must be 1 to 12. A day past the month's end rolls over, so 30 February 2023
    // becomes 2 March, and hours, minutes and seconds carry in the same way.
    const std::chrono::sys_days date = std::chrono::year(year) / month / day;
    const DateTime midnight(kUnixEpochTicks + date.time_since_epoch().count() * TimeSpan::kTicksPerDay, zone);
    *this = midnight.AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::UtcNow() { return FromUnixTicks(Device::Current().UnixTicks()); }
// Only the epoch moves; the zone is a mark, and no offset is applied for it.
DateTime DateTime::FromUnixTicks(int64_t ticks, Zone zone) { return {kUnixEpochTicks + ticks, zone}; }
int64_t DateTime::ToUnixTicks() const { return ToUtc().ticks - kUnixEpochTicks; }

DateTime DateTime::Parse(std::string_view text) {
    Scanner scanner(text);
    const int year = scanner.Number(1, 9999);
    const int month = scanner.NumberAfter('-', 1, 12);
    const int day = scanner.NumberAfter('-', 1, 31);
    // Must come before the constructor, which would roll a day like 31 April over instead of
    // refusing it.
    scanner.Require((std::chrono::year(year) / month / day).ok());
    DateTime result(year, month, day);
    // Once the separator is taken a clock time has to follow. A zone suffix is read only after
    // one, so "2024-05-01Z" throws.
    if (scanner.Accept('T') || scanner.Accept(' '))
        result = ApplyZoneSuffix(scanner, result + scanner.ClockTime(scanner.Number(0, 23)));
    scanner.Require(scanner.AtEnd());
    return result;
}

// Written digit by digit into one buffer, since a save holds a hundred and more of them.
std::string DateTime::ToString() const {
    // Fills a fixed width from the right, with leading zeros, and returns the place after it: 7 in
    // two digits gives "07".
    const auto digits = [](char* out, int64_t number, int count) {
        for (int i = count - 1; i >= 0; --i, number /= 10) out[i] = static_cast<char>('0' + number % 10);
        return out + count;
    };
    const std::chrono::year_month_day date = CalendarDate(ticks);
    const TimeSpan time = TimeOfDay();
    // The longest form, with fraction and offset, takes 33 characters.
    char text[48];
    char* end = digits(text, static_cast<int>(date.year()), 4);
    *end++ = '-';
    end = digits(end, static_cast<unsigned>(date.month()), 2);
    *end++ = '-';
    end = digits(end, static_cast<unsigned>(date.day()), 2);
    *end++ = 'T';
    for (const int part : {time.Hours(), time.Minutes(), time.Seconds()}) {
        end = digits(end, part, 2);
        *end++ = ':';
    }
    // Steps back over the colon written after the seconds.
    --end;
    if (const int64_t fraction = ticks % TimeSpan::kTicksPerSecond) {
        *end++ = '.';
        // Half a second is written as "5000000" and cut to "5". The fraction is not zero here, so
        // the cutting stops at a digit.
        end = digits(end, fraction, kFractionDigits);
        while (end[-1] == '0') --end;
    }
    if (zone == Zone::Utc) {
        *end++ = 'Z';
    } else if (zone == Zone::Local) {
        // A western offset has negative hours and minutes alike, so the sign is written once and
        // both parts lose theirs.
        const TimeSpan offset = *this - ToUtc();
        *end++ = offset.ticks < 0 ? '-' : '+';
        end = digits(end, std::abs(offset.Hours()), 2);
        *end++ = ':';
        end = digits(end, std::abs(offset.Minutes()), 2);
    }
    return std::string(text, end);
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // The mark's length is the minimum width, so March fills "MM" as "03". Marks are
    // case-sensitive: "MM" is the month, "mm" the minute.
    for (const auto& [mark, number] : parts) text = ReplaceAll(text, mark, fmt::format("{:0{}}", number, mark.size()));
    return text;
}

DateTime DateTime::ToLocal() const {
    return zone == Zone::Local ? *this : DateTime(ticks + OffsetAt(ticks).ticks, Zone::Local);
}

DateTime DateTime::ToUtc() const {
    if (zone == Zone::Utc) return *this;
    // The offset depends on the moment that we are looking for, so ask again from a first guess.
    const int64_t guess = ticks - OffsetAt(ticks).ticks;
    // Say the offset grows from 1 to 2 hours at 01:00 UTC and the reading is 01:30. Asking at
    // 01:30 gives 2 hours and a guess of 23:30 the day before; asking there gives 1 hour, and so
    // the right 00:30.
    return {ticks - OffsetAt(guess).ticks, Zone::Utc};
}

int DateTime::Year() const { return static_cast<int>(CalendarDate(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDate(ticks).day())); }

}  // namespace Engine
