#pragma once

// What the weather page's now card shows, worked out from a reading, the store's status, whether
// a town is fixed and the page's minute: the place's name ("My Location" for an unnamed current
// location), its local time where its zone's offset differs from the computer's, the reading
// (dimmed to 55 % for the statuses that tell a problem), the high and low, the six detail tiles
// with their sentences, the attribution link and how old the reading is. Times show in the
// place's zone (the computer's where the reading names none ICU knows). Plain functions, any
// thread; `locale` is an ICU locale id.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "tools/weather/weather_snapshot.h"
#include "tools/weather/weather_status.h"

namespace korvane {

// An opaque sRGB colour, channels 0 to 1, or the symbol's own colours (`multicolour`).
struct IslandWeatherTint {
    double red = 1;
    double green = 1;
    double blue = 1;
    double opacity = 1;
    bool multicolour = false;

    bool operator==(const IslandWeatherTint&) const = default;
};

inline constexpr IslandWeatherTint kWeatherPrecipitationBlue{100.0 / 255, 210.0 / 255, 1.0, 1};

struct IslandWeatherDetailTile {
    std::string symbol;
    IslandWeatherTint tint;
    std::string value;
    // The wind's arrow, turned clockwise by this many degrees; none below 1 km/h and on the
    // other tiles.
    std::optional<double> arrowDegrees;
    // The help text and the spoken label; empty for the sun tile without an event ahead, which
    // then stands as an empty cell.
    std::string description;
    bool empty = false;

    bool operator==(const IslandWeatherDetailTile&) const = default;
};

struct IslandWeatherNowLook {
    std::string placeName;
    bool showsLocationSymbol = false;  // the current location, not a fixed town
    std::optional<std::string> localTime;
    std::string localTimeHelp;
    double readingOpacity = 1;
    std::string symbol;
    std::string temperature;
    std::string condition;
    std::optional<std::string> highLow;
    std::vector<IslandWeatherDetailTile> tiles;  // six, row by row; none without details
    std::string attribution;                     // the provider's name
    std::string attributionURL;  // the page the link opens; empty where it is no web address
    std::string updated;
    bool refreshing = false;  // the refresh button's spinner, and the button disabled

    bool operator==(const IslandWeatherNowLook&) const = default;
};

// "Updated just now" under a minute (also for a reading dated after `now`), else "Updated " and
// the locale's short relative words ("Updated 5 min. ago", "Updated yesterday").
std::string weatherUpdatedText(WallTime capturedAt, WallTime now, std::string_view locale);

// The zone the reading's times show in: its own when ICU knows it, else the computer's (empty).
std::string weatherPlaceTimeZone(const WeatherSnapshot& snapshot);

// The six tiles of the details grid, row by row: feels like, humidity; wind, precipitation;
// UV index, next sunrise or sunset.
std::vector<IslandWeatherDetailTile> islandWeatherDetailTiles(const WeatherSnapshot& snapshot,
                                                              const WeatherDetails& details,
                                                              WallTime now,
                                                              std::string_view locale);

// The UV index's colour: green to 2, yellow to 5, orange to 7, red to 10, violet above.
IslandWeatherTint islandWeatherUvTint(std::int64_t uvIndex);

// `legalURL` the store's link to the data's legal page, none before its first reading;
// `symbolExists` the views' symbol catalogue; `computerZone` the computer's zone (empty: the
// process's).
IslandWeatherNowLook islandWeatherNowLook(const WeatherSnapshot& snapshot, WeatherStatus status,
                                          const std::optional<std::string>& legalURL,
                                          bool isPinnedPlace, WallTime now,
                                          std::string_view locale,
                                          const std::function<bool(std::string_view)>& symbolExists);

// Whether `url` may be opened from weather data: an http or https address only.
bool isWeatherWebAddress(std::string_view url);

}  // namespace korvane
