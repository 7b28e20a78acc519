#include "island/weather/island_weather_now_look.h"

#include <fmt/core.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "core/format/percent_text.h"
#include "core/localized.h"
#include "island/weather/island_weather_attribution.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "tools/clipboard/clips/clip_summary.h"
#include "tools/weather/weather_forecast.h"
#include "tools/weather/weather_symbols.h"
#include "tools/weather/weather_texts.h"
#include "tools/weather/weather_timeline.h"

namespace korvane {
namespace {

constexpr double kWeatherProblemOpacity = 0.55;
constexpr IslandWeatherTint kWeatherDetailGrey{1, 1, 1, 0.6};

// The zone's offset from UTC at `moment`, in milliseconds; the process's zone for an empty id.
std::int32_t weatherZoneOffsetAt(std::string_view zoneId, WallTime moment) {
    std::unique_ptr<icu::TimeZone> zone(
        zoneId.empty()
            ? icu::TimeZone::createDefault()
            : icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(
                  icu::StringPiece(zoneId.data(), static_cast<int32_t>(zoneId.size())))));
    UErrorCode status = U_ZERO_ERROR;
    std::int32_t raw = 0;
    std::int32_t daylight = 0;
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(moment.time_since_epoch()).count();
    zone->getOffset(static_cast<UDate>(millis), false, raw, daylight, status);
    return U_SUCCESS(status) ? raw + daylight : 0;
}

bool weatherDimsReading(WeatherStatus status) {
    switch (status) {
        case WeatherStatus::needsLocation:
        case WeatherStatus::locationDenied:
        case WeatherStatus::failed:
        case WeatherStatus::unavailable:
            return true;
        case WeatherStatus::idle:
        case WeatherStatus::loading:
        case WeatherStatus::ready:
            return false;
    }
    return false;
}

IslandWeatherDetailTile weatherWindTile(const WeatherWind& wind, std::string_view locale) {
    const std::string speed = windSpeedText(wind.kilometresPerHour, locale);
    IslandWeatherDetailTile tile{.symbol = "wind", .tint = kWeatherDetailGrey, .value = speed};
    if (wind.kilometresPerHour >= 1)
        tile.arrowDegrees = wind.directionDegrees;
    // A gust less than 5 km/h above the mean speed is no news.
    if (wind.gustKilometresPerHour && *wind.gustKilometresPerHour >= wind.kilometresPerHour + 5)
        tile.description = fmt::format(
            fmt::runtime(localized("IslandWeatherDetailsGrid", "Wind {} from {}, gusts up to {}")),
            speed, wind.compass, windSpeedText(*wind.gustKilometresPerHour, locale));
    else
        tile.description =
            fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid", "Wind {} from {}")),
                        speed, wind.compass);
    return tile;
}

IslandWeatherDetailTile weatherUvTile(const WeatherSnapshot& snapshot,
                                      const WeatherDetails& details, WallTime now,
                                      std::string_view zone, std::string_view locale) {
    IslandWeatherDetailTile tile{
        .symbol = "sun.max.fill",
        .tint = islandWeatherUvTint(details.uvIndex),
        .value = fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid", "UV {}")),
                             details.uvIndex)};
    tile.description =
        fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid", "UV index {}, {}")),
                    details.uvIndex, details.uvCategoryText);
    if (const auto span = sunProtectionWindow(snapshot, now)) {
        const std::string end = weatherTimeText(span->end, zone, locale);
        tile.description +=
            "\n" + (span->start <= now
                        ? fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid",
                                                             "Use sun protection until {}")),
                                      end)
                        : fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid",
                                                             "Use sun protection {}\u2013{}")),
                                      weatherTimeText(span->start, zone, locale), end));
    }
    return tile;
}

IslandWeatherDetailTile weatherSunTile(const WeatherSnapshot& snapshot, WallTime now,
                                       std::string_view zone, std::string_view locale) {
    const auto event = nextSunEvent(snapshot, now);
    if (!event)
        return IslandWeatherDetailTile{.tint = {.multicolour = true}, .empty = true};
    const bool sunrise = event->kind() == WeatherTimelineItem::Kind::sunrise;
    const std::string time = weatherTimeText(event->date(), zone, locale);
    return IslandWeatherDetailTile{
        .symbol = sunrise ? "sunrise.fill" : "sunset.fill",
        .tint = {.multicolour = true},
        .value = time,
        .description =
            sunrise ? fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid", "Sunrise {}")),
                                  time)
                    : fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid", "Sunset {}")),
                                  time),
    };
}

}  // namespace

std::string weatherUpdatedText(WallTime capturedAt, WallTime now, std::string_view locale) {
    if (now - capturedAt < std::chrono::seconds(60))
        return localized("IslandWeatherNowCard", "Updated just now");
    return fmt::format(fmt::runtime(localized("IslandWeatherNowCard", "Updated {}")),
                       clipRelativeAgeText(capturedAt, now, locale));
}

std::string weatherPlaceTimeZone(const WeatherSnapshot& snapshot) {
    return weatherDayTimeZone(snapshot);
}

IslandWeatherTint islandWeatherUvTint(std::int64_t uvIndex) {
    if (uvIndex <= 2)
        return {0.3, 0.78, 0.35, 1};
    if (uvIndex <= 5)
        return {1, 0.84, 0.04, 1};
    if (uvIndex <= 7)
        return {1, 0.58, 0, 1};
    if (uvIndex <= 10)
        return {1, 0.27, 0.23, 1};
    return {0.75, 0.35, 0.95, 1};
}

std::vector<IslandWeatherDetailTile> islandWeatherDetailTiles(const WeatherSnapshot& snapshot,
                                                              const WeatherDetails& details,
                                                              WallTime now,
                                                              std::string_view locale) {
    const std::string zone = weatherPlaceTimeZone(snapshot);
    const std::string feels = weatherTemperatureText(details.apparentCelsius, locale);
    const std::string humidity = formatPercent(
        static_cast<int>(std::lround(std::isfinite(details.humidity) ? details.humidity * 100 : 0)),
        locale);
    const WeatherPrecipitationTotal expected = precipitationTotal(snapshot, now, 24);
    const std::string amount =
        precipitationAmountText(expected.millimetres, expected.isSnow, locale);
    return {
        {.symbol = "thermometer.medium",
         .tint = kWeatherDetailGrey,
         .value = feels,
         .description = fmt::format(
             fmt::runtime(localized("IslandWeatherDetailsGrid", "Feels like {}")), feels)},
        {.symbol = "humidity.fill",
         .tint = kWeatherPrecipitationBlue,
         .value = humidity,
         .description = fmt::format(
             fmt::runtime(localized("IslandWeatherDetailsGrid", "Humidity {}, dew point {}")),
             humidity, weatherTemperatureText(details.dewPointCelsius, locale))},
        weatherWindTile(details.wind, locale),
        {.symbol = expected.isSnow ? "snowflake" : "drop.fill",
         .tint = kWeatherPrecipitationBlue,
         .value = amount,
         .description = fmt::format(fmt::runtime(localized("IslandWeatherDetailsGrid",
                                                           "{} expected in the next 24 hours")),
                                    amount)},
        weatherUvTile(snapshot, details, now, zone, locale),
        weatherSunTile(snapshot, now, zone, locale),
    };
}

bool isWeatherWebAddress(std::string_view url) {
    return url.starts_with("https://") || url.starts_with("http://");
}

IslandWeatherNowLook islandWeatherNowLook(
    const WeatherSnapshot& snapshot, WeatherStatus status,
    const std::optional<std::string>& legalURL, bool isPinnedPlace, WallTime now,
    std::string_view locale, const std::function<bool(std::string_view)>& symbolExists) {
    IslandWeatherNowLook look;
    look.placeName =
        snapshot.place.empty() ? localized("IslandWeatherNowCard", "My Location") : snapshot.place;
    look.showsLocationSymbol = !isPinnedPlace;
    const std::string zone = weatherPlaceTimeZone(snapshot);
    if (!zone.empty() && weatherZoneOffsetAt(zone, now) != weatherZoneOffsetAt({}, now)) {
        look.localTime = weatherTimeText(now, zone, locale);
        look.localTimeHelp = fmt::format(
            fmt::runtime(localized("IslandWeatherNowCard", "Local time in {}")), look.placeName);
    }
    look.readingOpacity = weatherDimsReading(status) ? kWeatherProblemOpacity : 1;
    look.symbol = weatherSymbolName(snapshot.symbolName, symbolExists);
    look.temperature = weatherTemperatureText(snapshot.celsius, locale);
    look.condition = snapshot.conditionText;
    look.highLow = islandWeatherHighLowText(snapshot, locale);
    if (snapshot.details)
        look.tiles = islandWeatherDetailTiles(snapshot, *snapshot.details, now, locale);
    const IslandWeatherAttribution attribution = islandWeatherAttribution(legalURL);
    look.attribution = attribution.name;
    look.attributionURL = attribution.url;
    look.updated = weatherUpdatedText(snapshot.capturedAt, now, locale);
    look.refreshing = status == WeatherStatus::loading;
    return look;
}

}  // namespace korvane
