#pragma once

// WeatherSnapshot: one weather reading for one place, as the weather service fills it, the
// weather store keeps it and the island shows it: the current conditions with their details, the
// hourly, daily and minute forecasts and the severe-weather alerts. Plain values: copying one
// copies the whole tree, and equality compares every field in declaration order.
//
// Units are fixed whatever the user's locale: degrees Celsius, kilometres per hour, millimetres,
// millimetres per hour, degrees of arc, chances as fractions from 0 to 1. Views convert them for
// display. Time points are kept to the microsecond, which the stored form's seconds carry
// exactly. Any thread.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/clock.h"
#include "settings/storage/raw_value.h"

namespace korvane {

// The kind of precipitation; stored as its text.
enum class WeatherPrecipitation { none, rain, snow, sleet, hail, mixed };

inline constexpr RawValueTable<WeatherPrecipitation, 6> kWeatherPrecipitationRawValues{{
    {WeatherPrecipitation::none, "none"},
    {WeatherPrecipitation::rain, "rain"},
    {WeatherPrecipitation::snow, "snow"},
    {WeatherPrecipitation::sleet, "sleet"},
    {WeatherPrecipitation::hail, "hail"},
    {WeatherPrecipitation::mixed, "mixed"},
}};

constexpr std::string_view rawValue(WeatherPrecipitation kind) {
    return rawValueIn(kWeatherPrecipitationRawValues, kind);
}

// How severe an alert is, lowest first; the declaration order is the order alerts rank in, so the
// comparison operators of the enumeration rank them. Stored as its text.
enum class WeatherAlertSeverity { unknown, minor, moderate, severe, extreme };

inline constexpr RawValueTable<WeatherAlertSeverity, 5> kWeatherAlertSeverityRawValues{{
    {WeatherAlertSeverity::unknown, "unknown"},
    {WeatherAlertSeverity::minor, "minor"},
    {WeatherAlertSeverity::moderate, "moderate"},
    {WeatherAlertSeverity::severe, "severe"},
    {WeatherAlertSeverity::extreme, "extreme"},
}};

constexpr std::string_view rawValue(WeatherAlertSeverity severity) {
    return rawValueIn(kWeatherAlertSeverityRawValues, severity);
}

struct WeatherWind {
    double kilometresPerHour = 0;
    std::optional<double> gustKilometresPerHour;  // none when no gust is reported
    double directionDegrees = 0;
    std::string compass;  // the service's abbreviation of the direction ("NNE")

    bool operator==(const WeatherWind&) const = default;
};

// The current conditions beyond the headline.
struct WeatherDetails {
    double apparentCelsius = 0;
    double humidity = 0;  // relative, 0 to 1
    double dewPointCelsius = 0;
    std::int64_t uvIndex = 0;
    std::string uvCategoryText;  // the service's name of the UV exposure category
    WeatherWind wind;

    bool operator==(const WeatherDetails&) const = default;
};

struct WeatherHour {
    WallTime date;  // start of the hour
    double celsius = 0;
    std::string symbolName;
    std::string conditionText;
    double precipitationChance = 0;
    WeatherPrecipitation precipitation = WeatherPrecipitation::none;
    double precipitationMillimetres = 0;
    double snowfallMillimetres = 0;
    std::int64_t uvIndex = 0;

    bool operator==(const WeatherHour&) const = default;
};

struct WeatherDay {
    WallTime date;  // start of the day
    double highCelsius = 0;
    double lowCelsius = 0;
    std::string symbolName;
    std::string conditionText;
    double precipitationChance = 0;
    WeatherPrecipitation precipitation = WeatherPrecipitation::none;
    std::optional<WallTime> sunrise;
    std::optional<WallTime> sunset;
    std::int64_t uvIndex = 0;

    bool operator==(const WeatherDay&) const = default;
};

struct WeatherMinute {
    WallTime date;  // start of the minute
    double precipitationChance = 0;
    double millimetresPerHour = 0;
    WeatherPrecipitation precipitation = WeatherPrecipitation::none;

    bool operator==(const WeatherMinute&) const = default;
};

struct WeatherAlertInfo {
    std::string summary;
    std::string source;  // the agency that issued it
    std::optional<std::string> region;
    WeatherAlertSeverity severity = WeatherAlertSeverity::unknown;
    std::string detailsURL;  // an absolute web address: the alert's full text

    bool operator==(const WeatherAlertInfo&) const = default;
};

struct WeatherSnapshot {
    std::string place;  // the place's display name
    double celsius = 0;
    // The first forecast day's high and low; both none without a daily forecast.
    std::optional<double> highCelsius;
    std::optional<double> lowCelsius;
    std::string symbolName;     // the service's symbol of the current condition
    std::string conditionText;  // the service's localized name of it
    WallTime capturedAt;        // when the reading was taken; its age counts from here
    std::optional<std::string> timeZoneIdentifier;  // the place's IANA zone
    std::optional<WeatherDetails> details;
    std::vector<WeatherHour> hours;  // ascending by date
    std::vector<WeatherDay> days;    // ascending by date
    // None where the service has no minute forecast (or no alert data) for the place: an absent
    // list and an empty one are different readings.
    std::optional<std::vector<WeatherMinute>> minutes;
    std::optional<std::vector<WeatherAlertInfo>> alerts;

    bool operator==(const WeatherSnapshot&) const = default;
};

}  // namespace korvane
