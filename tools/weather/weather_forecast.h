#pragma once

// The forecast questions the weather views ask of a reading: the days to list, the alerts that
// still apply, the precipitation expected over the next hours, the span of the day that needs sun
// protection, the next precipitation, and the next hour's outlook from the minute forecast. Days
// are counted in the place's time zone (the reading's zone; the process's when it names none or
// one that is not known), in the Gregorian calendar. Pure functions of the reading and their
// arguments; any thread.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

// The next hour as the minute forecast tells it.
struct WeatherNextHour {
    enum class Kind {
        starting,    // dry now; precipitation starts in about `minutes`
        stopping,    // precipitating now; it stops in about `minutes`
        continuing,  // precipitating now, all through the hour (`minutes` 0)
    };
    Kind kind = Kind::continuing;
    WeatherPrecipitation precipitation = WeatherPrecipitation::rain;
    std::int64_t minutes = 0;

    bool operator==(const WeatherNextHour&) const = default;
};

struct WeatherPrecipitationTotal {
    double millimetres = 0;
    bool isSnow = false;  // the amount is snowfall

    bool operator==(const WeatherPrecipitationTotal&) const = default;
};

struct WeatherTimeSpan {
    WallTime start;
    WallTime end;

    bool operator==(const WeatherTimeSpan&) const = default;
};

struct WeatherPrecipitationStart {
    WeatherPrecipitation precipitation = WeatherPrecipitation::rain;
    WallTime date;

    bool operator==(const WeatherPrecipitationStart&) const = default;
};

// Whether ICU knows the time zone `id` names (an IANA identifier such as "Europe/Lisbon").
bool isKnownTimeZone(std::string_view id);

// The place's zone as the day queries use it: its identifier when ICU knows it, else empty (the
// process's zone).
std::string weatherDayTimeZone(const WeatherSnapshot& snapshot);

// The first `limit` days, in order, from the day of `now` on (yesterday's left out).
std::vector<WeatherDay> upcomingDays(const WeatherSnapshot& snapshot, WallTime now, int limit);

// The alerts, most severe first (ties in their order), while the reading is under an hour old;
// otherwise, and without alert data, none.
std::vector<WeatherAlertInfo> currentAlerts(const WeatherSnapshot& snapshot, WallTime now);

// The precipitation of the present hour and the `hours` - 1 after it: the snowfall when snow
// hours outnumber the other wet hours and some snow falls, else the rain amount; (0, false)
// without hours.
WeatherPrecipitationTotal precipitationTotal(const WeatherSnapshot& snapshot, WallTime now,
                                             int hours);

// From the first to the end of the last hour of `moment`'s day whose UV index is above 2, while
// that span has not ended at `moment`; none otherwise.
std::optional<WeatherTimeSpan> sunProtectionWindow(const WeatherSnapshot& snapshot,
                                                   WallTime moment);

// The first of the `hours` following hours likely wet (a chance of at least 0.5 and a kind of
// precipitation), unless the present hour already is; none otherwise.
std::optional<WeatherPrecipitationStart> nextPrecipitation(const WeatherSnapshot& snapshot,
                                                           WallTime now, int hours);

// The outlook from the minutes from `now` - 60 s on (at most 60; none below 45): a minute is wet
// with a chance of at least 0.3 and some intensity; three minutes in a row make the change.
std::optional<WeatherNextHour> nextHourOutlook(const WeatherSnapshot& snapshot, WallTime now);

// The kind most of the minutes name (`none` left out), ties to the kind whose text sorts first
// (hail, mixed, rain, sleet, snow); `rain` when none is named.
WeatherPrecipitation dominantPrecipitation(const std::vector<WeatherMinute>& minutes);

}  // namespace korvane
