#include "tools/weather/weather_forecast.h"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

#include "meetings/page/meeting_day_calendar.h"
#include "tools/weather/weather_timeline.h"

namespace korvane {
namespace {

constexpr auto kAlertsApplyFor = std::chrono::hours(1);
constexpr auto kHour = std::chrono::hours(1);

// The outlook reads up to an hour of minutes, and needs most of it to say anything.
constexpr std::size_t kOutlookMinutes = 60;
constexpr std::size_t kFewestOutlookMinutes = 45;
// A change counts once it lasts this many minutes in a row.
constexpr std::size_t kLastingRun = 3;

bool wetHour(const WeatherHour& hour) {
    return hour.precipitationChance >= 0.5 && hour.precipitation != WeatherPrecipitation::none;
}

bool wetMinute(const WeatherMinute& minute) {
    return minute.precipitationChance >= 0.3 && minute.millimetresPerHour > 0;
}

// The hours of the strip at `now` with `following` hours after the present one, in order.
std::vector<WeatherHour> stripHours(const WeatherSnapshot& snapshot, WallTime now, int following) {
    std::vector<WeatherHour> hours;
    for (const WeatherTimelineItem& item : timeline(snapshot, now, following))
        if (const WeatherHour* hour = item.hour())
            hours.push_back(*hour);
    return hours;
}

// The index of the first run of `kLastingRun` minutes in a row that are wet (or dry), or none.
std::optional<std::size_t> firstRun(const std::vector<bool>& wet, bool ofWet) {
    std::size_t run = 0;
    for (std::size_t i = 0; i < wet.size(); ++i) {
        run = wet[i] == ofWet ? run + 1 : 0;
        if (run == kLastingRun)
            return i + 1 - kLastingRun;
    }
    return std::nullopt;
}

}  // namespace

bool isKnownTimeZone(std::string_view id) {
    if (id.empty())
        return false;
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
        icu::StringPiece(id.data(), static_cast<int32_t>(id.size())))));
    // ICU answers an identifier it does not know with its "unknown" zone, which keeps GMT.
    return zone && *zone != icu::TimeZone::getUnknown();
}

std::string weatherDayTimeZone(const WeatherSnapshot& snapshot) {
    if (!snapshot.timeZoneIdentifier || !isKnownTimeZone(*snapshot.timeZoneIdentifier))
        return {};
    return *snapshot.timeZoneIdentifier;
}

std::vector<WeatherDay> upcomingDays(const WeatherSnapshot& snapshot, WallTime now, int limit) {
    const MeetingDayCalendar calendar(weatherDayTimeZone(snapshot));
    const WallTime today = calendar.startOfDay(now);
    std::vector<WeatherDay> days;
    for (const WeatherDay& day : snapshot.days) {
        if (static_cast<int>(days.size()) >= limit)
            break;
        if (calendar.startOfDay(day.date) >= today)
            days.push_back(day);
    }
    return days;
}

std::vector<WeatherAlertInfo> currentAlerts(const WeatherSnapshot& snapshot, WallTime now) {
    if (!snapshot.alerts || now - snapshot.capturedAt >= kAlertsApplyFor)
        return {};
    std::vector<WeatherAlertInfo> alerts = *snapshot.alerts;
    std::stable_sort(alerts.begin(), alerts.end(),
                     [](const auto& a, const auto& b) { return a.severity > b.severity; });
    return alerts;
}

WeatherPrecipitationTotal precipitationTotal(const WeatherSnapshot& snapshot, WallTime now,
                                             int hours) {
    double rain = 0;
    double snow = 0;
    int snowHours = 0;
    int otherWetHours = 0;
    for (const WeatherHour& hour : stripHours(snapshot, now, std::max(hours - 1, 0))) {
        rain += hour.precipitationMillimetres;
        snow += hour.snowfallMillimetres;
        if (hour.precipitation == WeatherPrecipitation::snow)
            ++snowHours;
        else if (hour.precipitation != WeatherPrecipitation::none)
            ++otherWetHours;
    }
    if (otherWetHours < snowHours && snow > 0)
        return {snow, true};
    return {rain, false};
}

std::optional<WeatherTimeSpan> sunProtectionWindow(const WeatherSnapshot& snapshot,
                                                   WallTime moment) {
    const MeetingDayCalendar calendar(weatherDayTimeZone(snapshot));
    std::optional<WeatherTimeSpan> span;
    for (const WeatherHour& hour : snapshot.hours) {
        if (hour.uvIndex <= 2 || !calendar.isSameDay(hour.date, moment))
            continue;
        if (!span)
            span = WeatherTimeSpan{hour.date, hour.date + kHour};
        else
            span->end = hour.date + kHour;
    }
    if (!span || span->end <= moment)
        return std::nullopt;
    return span;
}

std::optional<WeatherPrecipitationStart> nextPrecipitation(const WeatherSnapshot& snapshot,
                                                           WallTime now, int hours) {
    const std::vector<WeatherHour> strip = stripHours(snapshot, now, hours);
    if (strip.empty() || wetHour(strip.front()))
        return std::nullopt;
    for (const WeatherHour& hour : strip)
        if (wetHour(hour))
            return WeatherPrecipitationStart{hour.precipitation, hour.date};
    return std::nullopt;
}

std::optional<WeatherNextHour> nextHourOutlook(const WeatherSnapshot& snapshot, WallTime now) {
    if (!snapshot.minutes)
        return std::nullopt;
    std::vector<WeatherMinute> upcoming;
    for (const WeatherMinute& minute : *snapshot.minutes) {
        if (upcoming.size() == kOutlookMinutes)
            break;
        if (minute.date > now - std::chrono::seconds(60))
            upcoming.push_back(minute);
    }
    if (upcoming.size() < kFewestOutlookMinutes)
        return std::nullopt;

    std::vector<bool> wet;
    std::vector<WeatherMinute> wetMinutes;
    for (const WeatherMinute& minute : upcoming) {
        wet.push_back(wetMinute(minute));
        if (wet.back())
            wetMinutes.push_back(minute);
    }
    const WeatherPrecipitation kind = dominantPrecipitation(wetMinutes);
    using Kind = WeatherNextHour::Kind;
    if (wet.front()) {
        if (const auto dry = firstRun(wet, false))
            return WeatherNextHour{Kind::stopping, kind, static_cast<std::int64_t>(*dry)};
        return WeatherNextHour{Kind::continuing, kind, 0};
    }
    if (const auto start = firstRun(wet, true))
        return WeatherNextHour{Kind::starting, kind, static_cast<std::int64_t>(*start)};
    return std::nullopt;
}

WeatherPrecipitation dominantPrecipitation(const std::vector<WeatherMinute>& minutes) {
    // The kinds in the order of their texts, so that the first with the most minutes wins a tie.
    constexpr std::array<WeatherPrecipitation, 5> kByText{
        WeatherPrecipitation::hail, WeatherPrecipitation::mixed, WeatherPrecipitation::rain,
        WeatherPrecipitation::sleet, WeatherPrecipitation::snow};
    std::array<int, kByText.size()> counts{};
    for (const WeatherMinute& minute : minutes)
        for (std::size_t i = 0; i < kByText.size(); ++i)
            if (minute.precipitation == kByText[i])
                ++counts[i];
    std::size_t best = 0;
    for (std::size_t i = 1; i < counts.size(); ++i)
        if (counts[i] > counts[best])
            best = i;
    return counts[best] > 0 ? kByText[best] : WeatherPrecipitation::rain;
}

}  // namespace korvane
