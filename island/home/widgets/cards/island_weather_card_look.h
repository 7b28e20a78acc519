#pragma once

// IslandWeatherCardLook: what the Weather card shows, worked out from the weather store's status
// and last reading: the conditions (symbol, temperature, condition, place, high and low; dimmed to
// 55 % unless the status is ready) while the reading is younger than 6 hours (a reading dated
// ahead counts as young), else the status view that says why there is no weather and offers the
// one action that helps. The condition's symbol is the filled variant where the symbol catalogue
// has one (weatherSymbolName). Temperatures arrive in degrees Celsius and show as whole degrees
// in the unit the locale shows weather in, with the degree sign and no unit letter. Plain
// functions, any thread.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "tools/weather/weather_snapshot.h"
#include "tools/weather/weather_status.h"

namespace korvane {

struct IslandWeatherCardLook {
    enum class View { conditions, status };
    enum class Action { none, useLocation, openSettings, tryAgain };

    View view = View::status;
    double opacity = 1;
    // The conditions.
    std::string symbol;
    std::string temperature;
    std::string condition;
    std::string place;
    std::string highLow;
    // The status view.
    bool spinner = false;
    bool iconDimmed = false;
    std::string message;
    Action action = Action::none;
    std::string actionTitle;

    bool operator==(const IslandWeatherCardLook&) const = default;
};

// `symbolExists` answers whether the views can draw a symbol of that name.
IslandWeatherCardLook islandWeatherCardLook(
    WeatherStatus status, const std::optional<WeatherSnapshot>& snapshot, WallTime now,
    std::string_view locale, const std::function<bool(std::string_view)>& symbolExists);

// `celsius` as whole degrees in the locale's unit ("21°", "70°"), halves to even (18.5 reads
// 18, 19.5 reads 20); -0 reads 0, and a value that is
// no number, or beyond any weather, reads "--°".
std::string weatherTemperatureText(double celsius, std::string_view locale);

// "H:25° L:14°"; none without both.
std::optional<std::string> islandWeatherHighLowText(const WeatherSnapshot& snapshot,
                                                    std::string_view locale);

}  // namespace korvane
