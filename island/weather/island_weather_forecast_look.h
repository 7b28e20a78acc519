#pragma once

// What the weather page's forecast card and empty state show: the headline's one line (a
// problem with its button, the most severe current alert, the coming hour's precipitation with
// its minute chart, precipitation likely in the next 12 hours, or the title), the hourly strip's
// columns, the days' columns, the empty state's message and buttons, and which of the two the
// page shows. Also the plain geometry of the next-hour chart and of the strip's page steps.
// Plain functions, any thread; `locale` is an ICU locale id.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "island/weather/island_weather_now_look.h"
#include "tools/weather/weather_forecast.h"
#include "tools/weather/weather_snapshot.h"
#include "tools/weather/weather_status.h"
#include "tools/weather/weather_timeline.h"

namespace korvane {

// What a button of the weather views asks the page to do.
enum class IslandWeatherAction { none, connectLocation, openPrivacySettings, retry, openSettings };

struct IslandWeatherButton {
    std::string title;
    IslandWeatherAction action = IslandWeatherAction::none;

    bool operator==(const IslandWeatherButton&) const = default;
};

// The problem line of the headline: the message and its one button, if any.
struct IslandWeatherProblemLook {
    std::string message;
    std::optional<IslandWeatherButton> button;

    bool operator==(const IslandWeatherProblemLook&) const = default;
};

struct IslandWeatherBar {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool wet = false;
    double opacity = 0;  // of the blue for a wet minute, of white for a dry one

    bool operator==(const IslandWeatherBar&) const = default;
};

struct IslandWeatherHeadlineLook {
    enum class Kind { problem, alert, nextHour, likely, title };
    Kind kind = Kind::title;
    IslandWeatherProblemLook problem;
    // The alert chip.
    WeatherAlertInfo alert;
    IslandWeatherTint alertTint;
    int otherAlerts = 0;
    std::string alertHelp;
    // The precipitation rows, and the title.
    std::string symbol;
    std::string text;
    std::vector<WeatherMinute> minutes;  // the chart's upcoming minutes (next hour only)

    bool operator==(const IslandWeatherHeadlineLook&) const = default;
};

struct IslandWeatherColumnLook {
    std::string id;
    std::string label;
    bool emphasized = false;  // "Now" or "Today": full white
    std::string symbol;
    std::string precipitation;  // " " when none is told
    std::string value;          // the temperature, or "Sunrise" / "Sunset"
    std::string low;            // days only
    bool sunEvent = false;
    std::string summary;

    bool operator==(const IslandWeatherColumnLook&) const = default;
};

struct IslandWeatherEmptyLook {
    std::string symbol;
    double symbolOpacity = 1;
    std::string message;
    bool spinner = false;
    std::vector<IslandWeatherButton> buttons;

    bool operator==(const IslandWeatherEmptyLook&) const = default;
};

// The cards while the reading is under 6 hours old at `now` (a later-dated one included), the
// empty state otherwise; the status is not looked at.
bool islandWeatherShowsCards(const std::optional<WeatherSnapshot>& snapshot, WallTime now);

IslandWeatherProblemLook islandWeatherProblemLook(WeatherStatus status);
IslandWeatherTint islandWeatherAlertTint(WeatherAlertSeverity severity);
std::string weatherNextHourText(const WeatherNextHour& nextHour);
std::string weatherLikelyPrecipitationText(WeatherPrecipitation kind, std::string_view time);
std::string weatherPrecipitationSymbol(WeatherPrecipitation kind);

IslandWeatherHeadlineLook islandWeatherHeadlineLook(const WeatherSnapshot& snapshot,
                                                    WeatherStatus status, WallTime now,
                                                    std::string_view locale);

// The upcoming minutes of the chart (from `now` - 60 s on, at most 60) as bars in a `width` by
// `height` canvas.
std::vector<IslandWeatherBar> islandWeatherNextHourBars(const std::vector<WeatherMinute>& minutes,
                                                        WallTime now, double width,
                                                        double height);

// The strip's columns (the present hour, the next 24 and the sun events between them) and the
// days' columns (today on, at most 10), in the place's zone.
std::vector<IslandWeatherColumnLook> islandWeatherHourColumns(
    const WeatherSnapshot& snapshot, WallTime now, std::string_view locale,
    const std::function<bool(std::string_view)>& symbolExists);
std::vector<IslandWeatherColumnLook> islandWeatherDayColumns(
    const WeatherSnapshot& snapshot, WallTime now, std::string_view locale,
    const std::function<bool(std::string_view)>& symbolExists);

// The opacity of the forecast under its headline: 0.55 for the statuses that tell a problem.
double islandWeatherForecastOpacity(WeatherStatus status);

// Where one page step of the strip ends, from the offset, the content's overflow past the
// visible width and that width; towards the end (`later`) or the start.
double islandWeatherStripStep(double offset, double overflow, double width, bool later);

// The page without a reading. `townCanBeChosen` says whether settings to type a town in can be
// opened: without them neither the message nor a button speaks of choosing one.
IslandWeatherEmptyLook islandWeatherEmptyLook(WeatherStatus status, bool townCanBeChosen);

}  // namespace korvane
