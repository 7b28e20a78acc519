#include "tools/weather/weather_timeline.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

#include "core/time/reference_date.h"

namespace korvane {
namespace {

// A reading younger than this shows its own current conditions in the present hour.
constexpr auto kCurrentFor = std::chrono::hours(1);

// Every sunrise and sunset of the days, in the days' order, a day's sunrise first.
std::vector<WeatherTimelineItem> sunEvents(const WeatherSnapshot& snapshot) {
    std::vector<WeatherTimelineItem> events;
    for (const WeatherDay& day : snapshot.days) {
        if (day.sunrise)
            events.push_back(WeatherTimelineItem::sunrise(*day.sunrise));
        if (day.sunset)
            events.push_back(WeatherTimelineItem::sunset(*day.sunset));
    }
    return events;
}

// A number as its shortest text that reads back to it, with ".0" after a whole one written
// without an exponent: 600 is "600.0", 0.5 "0.5", 1e16 "1e+16".
std::string shortestNumberText(double value) {
    std::string text = fmt::format("{}", value);
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

}  // namespace

WeatherTimelineItem WeatherTimelineItem::present(WeatherHour hour) {
    const WallTime date = hour.date;
    return {Kind::now, std::move(hour), date};
}

WeatherTimelineItem WeatherTimelineItem::following(WeatherHour hour) {
    const WallTime date = hour.date;
    return {Kind::hour, std::move(hour), date};
}

WeatherTimelineItem WeatherTimelineItem::sunrise(WallTime moment) {
    return {Kind::sunrise, WeatherHour{}, moment};
}

WeatherTimelineItem WeatherTimelineItem::sunset(WallTime moment) {
    return {Kind::sunset, WeatherHour{}, moment};
}

const WeatherHour* WeatherTimelineItem::hour() const {
    return kind_ == Kind::now || kind_ == Kind::hour ? &hour_ : nullptr;
}

std::string WeatherTimelineItem::id() const {
    const char* prefix = "";
    switch (kind_) {
        case Kind::now:
            return "now";
        case Kind::hour:
            prefix = "hour-";
            break;
        case Kind::sunrise:
            prefix = "sunrise-";
            break;
        case Kind::sunset:
            prefix = "sunset-";
            break;
    }
    return prefix + shortestNumberText(secondsSinceReferenceDate(date_));
}

std::vector<WeatherTimelineItem> timeline(const WeatherSnapshot& snapshot, WallTime now,
                                          int hours) {
    const std::vector<WeatherHour>& forecast = snapshot.hours;
    if (forecast.empty())
        return {};
    std::size_t current = 0;
    for (std::size_t i = 0; i < forecast.size(); ++i)
        if (forecast[i].date <= now)
            current = i;

    WeatherHour present = forecast[current];
    // A reading captured after `now` counts as young too.
    if (now - snapshot.capturedAt < kCurrentFor) {
        present.celsius = snapshot.celsius;
        present.symbolName = snapshot.symbolName;
        present.conditionText = snapshot.conditionText;
    }
    std::vector<WeatherTimelineItem> items{WeatherTimelineItem::present(std::move(present))};

    const std::size_t first = current + 1;
    const std::size_t end =
        std::min(forecast.size(), first + static_cast<std::size_t>(std::max(hours, 0)));
    if (first >= end)
        return items;

    const WallTime last = forecast[end - 1].date;
    std::vector<WeatherTimelineItem> events;
    for (WeatherTimelineItem& event : sunEvents(snapshot))
        if (event.date() > now && event.date() < last)
            events.push_back(std::move(event));
    std::stable_sort(events.begin(), events.end(),
                     [](const auto& a, const auto& b) { return a.date() < b.date(); });

    auto event = events.begin();
    for (std::size_t i = first; i < end; ++i) {
        for (; event != events.end() && event->date() < forecast[i].date; ++event)
            items.push_back(*event);
        items.push_back(WeatherTimelineItem::following(forecast[i]));
    }
    return items;
}

std::optional<WeatherTimelineItem> nextSunEvent(const WeatherSnapshot& snapshot, WallTime moment) {
    std::optional<WeatherTimelineItem> next;
    for (WeatherTimelineItem& event : sunEvents(snapshot))
        if (event.date() > moment && (!next || event.date() < next->date()))
            next = std::move(event);
    return next;
}

}  // namespace korvane
