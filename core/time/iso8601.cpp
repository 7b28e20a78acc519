#include "core/time/iso8601.h"

#include <fmt/core.h>

#include <chrono>
#include <cstdint>

namespace korvane {
namespace {

namespace chrono = std::chrono;

// Reads exactly `count` decimal digits at `position`, advancing it.
std::optional<int> readDigits(std::string_view text, std::size_t& position, std::size_t count) {
    if (position + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    position += count;
    return value;
}

bool expect(std::string_view text, std::size_t& position, char wanted) {
    if (position >= text.size() || text[position] != wanted)
        return false;
    ++position;
    return true;
}

}  // namespace

std::string formatIso8601(WallTime time, bool fractionalSeconds) {
    const auto milliseconds = chrono::floor<chrono::milliseconds>(time);
    const auto day = chrono::floor<chrono::days>(milliseconds);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(milliseconds - day);
    std::string text =
        fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                    unsigned(date.day()), clock.hours().count(), clock.minutes().count(),
                    clock.seconds().count());
    if (fractionalSeconds)
        text += fmt::format(".{:03}", clock.subseconds().count());
    text += 'Z';
    return text;
}

std::optional<WallTime> parseIso8601(std::string_view text) {
    std::size_t position = 0;
    const auto yearValue = readDigits(text, position, 4);
    if (!yearValue || !expect(text, position, '-'))
        return std::nullopt;
    const auto monthValue = readDigits(text, position, 2);
    if (!monthValue || !expect(text, position, '-'))
        return std::nullopt;
    const auto dayValue = readDigits(text, position, 2);
    if (!dayValue || !expect(text, position, 'T'))
        return std::nullopt;
    const auto hour = readDigits(text, position, 2);
    if (!hour || !expect(text, position, ':'))
        return std::nullopt;
    const auto minute = readDigits(text, position, 2);
    if (!minute || !expect(text, position, ':'))
        return std::nullopt;
    const auto second = readDigits(text, position, 2);
    if (!second)
        return std::nullopt;

    const chrono::year_month_day date{chrono::year(*yearValue),
                                      chrono::month(unsigned(*monthValue)),
                                      chrono::day(unsigned(*dayValue))};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59)
        return std::nullopt;
    // The wall clock counts nanoseconds in 64 bits: it holds the years 1678 to 2261 only, and a
    // date outside them would overflow instead of reading as the wrong time.
    if (*yearValue < 1678 || *yearValue > 2261)
        return std::nullopt;

    // Fractional seconds: any number of digits, kept to the nanosecond.
    std::int64_t nanoseconds = 0;
    if (position < text.size() && (text[position] == '.' || text[position] == ',')) {
        ++position;
        const std::size_t start = position;
        std::int64_t scale = 100'000'000;
        while (position < text.size() && text[position] >= '0' && text[position] <= '9') {
            nanoseconds += (text[position] - '0') * scale;
            scale /= 10;
            ++position;
        }
        if (position == start)
            return std::nullopt;
    }

    // The zone: "Z" or a numeric offset from UTC.
    if (position >= text.size())
        return std::nullopt;
    chrono::minutes offset{0};
    if (text[position] == 'Z') {
        ++position;
    } else if (text[position] == '+' || text[position] == '-') {
        const int sign = text[position] == '-' ? -1 : 1;
        ++position;
        const auto offsetHours = readDigits(text, position, 2);
        if (!offsetHours)
            return std::nullopt;
        if (position < text.size() && text[position] == ':')
            ++position;
        const auto offsetMinutes = readDigits(text, position, 2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offset = chrono::minutes(sign * (*offsetHours * 60 + *offsetMinutes));
    } else {
        return std::nullopt;
    }
    if (position != text.size())
        return std::nullopt;

    const auto local = chrono::sys_days(date) + chrono::hours(*hour) + chrono::minutes(*minute) +
                       chrono::seconds(*second) + chrono::nanoseconds(nanoseconds);
    return chrono::time_point_cast<WallTime::duration>(local - offset);
}

}  // namespace korvane
