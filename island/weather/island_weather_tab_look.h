#pragma once

// What the band's Weather button shows besides its symbol: a dot in the colour of the most
// severe current alert, the tooltip ("Weather — 21°, Sunny", with the alert's summary on a second
// line) and the value a screen reader speaks ("21°, Sunny, Heat Warning"). A reading six hours
// old or older shows nothing; alerts count while the reading is under an hour old. Plain
// functions, any thread; `locale` is an ICU locale id.

#include <optional>
#include <string>
#include <string_view>

#include "core/time/clock.h"
#include "island/weather/island_weather_now_look.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

struct IslandWeatherTabLook {
    std::optional<IslandWeatherTint> dot;
    std::string help;
    std::string value;

    bool operator==(const IslandWeatherTabLook&) const = default;
};

IslandWeatherTabLook islandWeatherTabLook(const std::optional<WeatherSnapshot>& snapshot,
                                          WallTime now, std::string_view locale);

}  // namespace korvane
