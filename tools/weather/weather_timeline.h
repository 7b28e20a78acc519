#pragma once

// The hourly strip of a weather reading: the hour the present falls in, the following hours and
// the sunrises and sunsets between them, and the next sunrise or sunset after a moment. Pure
// functions of the reading and their arguments; any thread.

#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

// One entry of the strip: the present hour (`now`, first in every timeline), a following hour, a
// sunrise or a sunset. Equal when of the same kind with equal values.
class WeatherTimelineItem {
public:
    enum class Kind { now, hour, sunrise, sunset };

    static WeatherTimelineItem present(WeatherHour hour);
    static WeatherTimelineItem following(WeatherHour hour);
    static WeatherTimelineItem sunrise(WallTime moment);
    static WeatherTimelineItem sunset(WallTime moment);

    Kind kind() const { return kind_; }
    // The hour of a `now` or `hour` entry; null for a sun event.
    const WeatherHour* hour() const;
    // The hour's start, or the sun event's moment.
    WallTime date() const { return date_; }
    // "now", or "hour-", "sunrise-" or "sunset-" followed by the date as seconds since
    // 2001-01-01 00:00:00 UTC, written as the shortest text that reads back to the same number
    // with a point and a zero after a whole one ("hour-600.0").
    std::string id() const;

    bool operator==(const WeatherTimelineItem&) const = default;

private:
    WeatherTimelineItem(Kind kind, WeatherHour hour, WallTime date)
        : kind_(kind), hour_(std::move(hour)), date_(date) {}

    Kind kind_;
    WeatherHour hour_;  // default for a sun event
    WallTime date_;
};

// The strip at `now` with up to `hours` following hours; empty without hours. The present hour is
// the last one starting at or before `now` (the first when all lie ahead); while the reading is
// under an hour old it shows the reading's own temperature, symbol and condition. Sun events come
// between the hours, strictly after `now` and before the last hour shown; one at exactly an
// hour's start comes right after that hour.
std::vector<WeatherTimelineItem> timeline(const WeatherSnapshot& snapshot, WallTime now, int hours);

// The earliest sunrise or sunset strictly after `moment` (of equal ones the first of the days'
// order, a day's sunrise before its sunset); none without one.
std::optional<WeatherTimelineItem> nextSunEvent(const WeatherSnapshot& snapshot, WallTime moment);

}  // namespace korvane
