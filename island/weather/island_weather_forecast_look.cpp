#include "island/weather/island_weather_forecast_look.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "core/format/percent_text.h"
#include "core/format/plural_text.h"
#include "core/localized.h"
#include "island/home/widgets/cards/island_weather_card_look.h"
#include "meetings/page/meeting_day_calendar.h"
#include "tools/weather/weather_symbols.h"
#include "tools/weather/weather_texts.h"

namespace korvane {
namespace {

constexpr auto kCardsFreshFor = std::chrono::seconds(21600);
constexpr int kStripHours = 24;
constexpr int kDays = 10;
constexpr int kLikelyHours = 12;

enum class WeatherKindWord { rain, snow, precipitation };

WeatherKindWord weatherKindWord(WeatherPrecipitation kind) {
    switch (kind) {
        case WeatherPrecipitation::none:
        case WeatherPrecipitation::rain:
            return WeatherKindWord::rain;
        case WeatherPrecipitation::snow:
            return WeatherKindWord::snow;
        case WeatherPrecipitation::sleet:
        case WeatherPrecipitation::hail:
        case WeatherPrecipitation::mixed:
            return WeatherKindWord::precipitation;
    }
    return WeatherKindWord::rain;
}

bool weatherTellsProblem(WeatherStatus status) {
    return status == WeatherStatus::needsLocation || status == WeatherStatus::locationDenied ||
           status == WeatherStatus::failed || status == WeatherStatus::unavailable;
}

std::optional<std::string> weatherPercentText(double chance, std::string_view locale) {
    const auto percent = precipitationChancePercent(chance);
    if (!percent)
        return std::nullopt;
    return formatPercent(static_cast<int>(*percent), locale);
}

}  // namespace

bool islandWeatherShowsCards(const std::optional<WeatherSnapshot>& snapshot, WallTime now) {
    return snapshot && now - snapshot->capturedAt < kCardsFreshFor;
}

IslandWeatherProblemLook islandWeatherProblemLook(WeatherStatus status) {
    using Action = IslandWeatherAction;
    switch (status) {
        case WeatherStatus::needsLocation:
            return {localized("IslandWeatherProblem", "Korvane needs your location."),
                    IslandWeatherButton{localized("IslandWeatherProblem", "Use My Location"),
                                        Action::connectLocation}};
        case WeatherStatus::locationDenied:
            return {localized("IslandWeatherProblem", "Location is off for Korvane."),
                    IslandWeatherButton{
                        localized("IslandWeatherProblem", "Open Privacy Settings\u2026"),
                        Action::openPrivacySettings}};
        case WeatherStatus::failed:
            return {
                localized("IslandWeatherProblem", "Couldn't update."),
                IslandWeatherButton{localized("IslandWeatherProblem", "Try Again"), Action::retry}};
        case WeatherStatus::unavailable:
            return {localized("IslandWeatherProblem", "Weather isn't available in this build."),
                    std::nullopt};
        case WeatherStatus::idle:
        case WeatherStatus::loading:
        case WeatherStatus::ready:
            break;
    }
    return {localized("IslandWeatherProblem", "Couldn't update."), std::nullopt};
}

IslandWeatherTint islandWeatherAlertTint(WeatherAlertSeverity severity) {
    switch (severity) {
        case WeatherAlertSeverity::unknown:
        case WeatherAlertSeverity::minor:
            return {250.0 / 255, 178.0 / 255, 25.0 / 255, 1};
        case WeatherAlertSeverity::moderate:
            return {236.0 / 255, 131.0 / 255, 90.0 / 255, 1};
        case WeatherAlertSeverity::severe:
        case WeatherAlertSeverity::extreme:
            return {208.0 / 255, 59.0 / 255, 59.0 / 255, 1};
    }
    return {250.0 / 255, 178.0 / 255, 25.0 / 255, 1};
}

std::string weatherNextHourText(const WeatherNextHour& nextHour) {
    const WeatherKindWord word = weatherKindWord(nextHour.precipitation);
    switch (nextHour.kind) {
        case WeatherNextHour::Kind::starting:
            return word == WeatherKindWord::rain
                       ? pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Rain starting in # min} other "
                                              "{Rain starting in # min}}"),
                                    nextHour.minutes)
                   : word == WeatherKindWord::snow
                       ? pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Snow starting in # min} other "
                                              "{Snow starting in # min}}"),
                                    nextHour.minutes)
                       : pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Precipitation starting in # "
                                              "min} other {Precipitation starting in # min}}"),
                                    nextHour.minutes);
        case WeatherNextHour::Kind::stopping:
            return word == WeatherKindWord::rain
                       ? pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Rain stopping in # min} other "
                                              "{Rain stopping in # min}}"),
                                    nextHour.minutes)
                   : word == WeatherKindWord::snow
                       ? pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Snow stopping in # min} other "
                                              "{Snow stopping in # min}}"),
                                    nextHour.minutes)
                       : pluralText(localized("IslandWeatherHeadline",
                                              "{count, plural, one {Precipitation stopping in # "
                                              "min} other {Precipitation stopping in # min}}"),
                                    nextHour.minutes);
        case WeatherNextHour::Kind::continuing:
            break;
    }
    return word == WeatherKindWord::rain
               ? localized("IslandWeatherHeadline", "Rain for the next hour")
           : word == WeatherKindWord::snow
               ? localized("IslandWeatherHeadline", "Snow for the next hour")
               : localized("IslandWeatherHeadline", "Precipitation for the next hour");
}

std::string weatherLikelyPrecipitationText(WeatherPrecipitation kind, std::string_view time) {
    switch (weatherKindWord(kind)) {
        case WeatherKindWord::rain:
            return fmt::format(
                fmt::runtime(localized("IslandWeatherHeadline", "Rain likely around {}")), time);
        case WeatherKindWord::snow:
            return fmt::format(
                fmt::runtime(localized("IslandWeatherHeadline", "Snow likely around {}")), time);
        case WeatherKindWord::precipitation:
            break;
    }
    return fmt::format(
        fmt::runtime(localized("IslandWeatherHeadline", "Precipitation likely around {}")), time);
}

std::string weatherPrecipitationSymbol(WeatherPrecipitation kind) {
    switch (weatherKindWord(kind)) {
        case WeatherKindWord::rain:
            return "umbrella.fill";
        case WeatherKindWord::snow:
            return "snowflake";
        case WeatherKindWord::precipitation:
            break;
    }
    return "cloud.sleet.fill";
}

IslandWeatherHeadlineLook islandWeatherHeadlineLook(const WeatherSnapshot& snapshot,
                                                    WeatherStatus status, WallTime now,
                                                    std::string_view locale) {
    using Kind = IslandWeatherHeadlineLook::Kind;
    IslandWeatherHeadlineLook look;
    if (weatherTellsProblem(status)) {
        look.kind = Kind::problem;
        look.problem = islandWeatherProblemLook(status);
        return look;
    }
    if (const auto alerts = currentAlerts(snapshot, now); !alerts.empty()) {
        look.kind = Kind::alert;
        look.alert = alerts.front();
        look.alertTint = islandWeatherAlertTint(look.alert.severity);
        look.otherAlerts = static_cast<int>(alerts.size()) - 1;
        look.alertHelp = look.alert.summary;
        if (look.alert.region)
            look.alertHelp += " \u00b7 " + *look.alert.region;
        look.alertHelp += " \u00b7 " + look.alert.source;
        return look;
    }
    if (const auto nextHour = nextHourOutlook(snapshot, now)) {
        look.kind = Kind::nextHour;
        look.symbol = weatherPrecipitationSymbol(nextHour->precipitation);
        look.text = weatherNextHourText(*nextHour);
        look.minutes = snapshot.minutes.value_or(std::vector<WeatherMinute>{});
        return look;
    }
    if (const auto likely = nextPrecipitation(snapshot, now, kLikelyHours)) {
        look.kind = Kind::likely;
        look.symbol = weatherPrecipitationSymbol(likely->precipitation);
        look.text = weatherLikelyPrecipitationText(
            likely->precipitation,
            weatherSentenceTimeText(likely->date, weatherPlaceTimeZone(snapshot), locale));
        return look;
    }
    look.kind = Kind::title;
    look.text = localized("IslandWeatherHeadline", "Hourly Forecast");
    return look;
}

std::vector<IslandWeatherBar> islandWeatherNextHourBars(const std::vector<WeatherMinute>& minutes,
                                                        WallTime now, double width, double height) {
    constexpr std::size_t kColumns = 60;
    const double column = std::max(width, 0.0) / kColumns;
    const double barWidth = std::max(column - 0.5, 0.8);
    std::vector<IslandWeatherBar> bars;
    for (const WeatherMinute& minute : minutes) {
        if (bars.size() == kColumns)
            break;
        if (minute.date <= now - std::chrono::seconds(60))
            continue;
        const double chance = std::isfinite(minute.precipitationChance)
                                  ? std::clamp(minute.precipitationChance, 0.0, 1.0)
                                  : 0.0;
        const bool wet = chance >= 0.3 && minute.millimetresPerHour > 0;
        double barHeight = 1;
        double opacity = 0.18;
        if (wet) {
            const double scale = std::isfinite(minute.millimetresPerHour)
                                     ? std::sqrt(minute.millimetresPerHour / 7.6)
                                     : 1.0;
            barHeight = scale < 1 ? std::max(height * scale, 1.0) : std::max(height, 1.0);
            opacity = chance * 0.65 + 0.35;
        }
        bars.push_back({.x = column * static_cast<double>(bars.size()),
                        .y = height - barHeight,
                        .width = barWidth,
                        .height = barHeight,
                        .wet = wet,
                        .opacity = opacity});
    }
    return bars;
}

std::vector<IslandWeatherColumnLook> islandWeatherHourColumns(
    const WeatherSnapshot& snapshot, WallTime now, std::string_view locale,
    const std::function<bool(std::string_view)>& symbolExists) {
    const std::string zone = weatherPlaceTimeZone(snapshot);
    std::vector<IslandWeatherColumnLook> columns;
    for (const WeatherTimelineItem& item : timeline(snapshot, now, kStripHours)) {
        IslandWeatherColumnLook column{.id = item.id()};
        if (const WeatherHour* hour = item.hour()) {
            const bool present = item.kind() == WeatherTimelineItem::Kind::now;
            column.label = present ? localized("IslandWeatherColumns", "Now")
                                   : weatherHourText(hour->date, zone, locale);
            column.emphasized = present;
            column.symbol = weatherSymbolName(hour->symbolName, symbolExists);
            const auto percent = weatherPercentText(hour->precipitationChance, locale);
            column.precipitation = percent.value_or(" ");
            column.value = weatherTemperatureText(hour->celsius, locale);
            // The bus reads a bare hour ("11", as a locale of 24 hours writes it) as a number,
            // so the summary names the time with its minutes there ("11:00").
            const std::string spokenTime =
                present ? column.label : weatherSentenceTimeText(hour->date, zone, locale);
            column.summary = spokenTime + ": " + hour->conditionText + ", " + column.value;
            if (percent)
                column.summary +=
                    ", " + fmt::format(fmt::runtime(localized("IslandWeatherColumns",
                                                              "{} chance of precipitation")),
                                       *percent);
        } else {
            const bool sunrise = item.kind() == WeatherTimelineItem::Kind::sunrise;
            column.sunEvent = true;
            column.label = weatherTimeText(item.date(), zone, locale);
            column.symbol = sunrise ? "sunrise.fill" : "sunset.fill";
            column.precipitation = " ";
            column.value = sunrise ? localized("IslandWeatherColumns", "Sunrise")
                                   : localized("IslandWeatherColumns", "Sunset");
            column.summary = column.value + " " + column.label;
        }
        columns.push_back(std::move(column));
    }
    return columns;
}

std::vector<IslandWeatherColumnLook> islandWeatherDayColumns(
    const WeatherSnapshot& snapshot, WallTime now, std::string_view locale,
    const std::function<bool(std::string_view)>& symbolExists) {
    const std::string zone = weatherPlaceTimeZone(snapshot);
    const MeetingDayCalendar calendar(zone);
    const WallTime today = calendar.startOfDay(now);
    std::vector<IslandWeatherColumnLook> columns;
    for (const WeatherDay& day : upcomingDays(snapshot, now, kDays)) {
        const bool isToday = calendar.startOfDay(day.date) == today;
        IslandWeatherColumnLook column{
            .id = std::to_string(day.date.time_since_epoch().count()),
            .label = isToday ? localized("IslandWeatherColumns", "Today")
                             : shortWeekdayText(day.date, zone, locale),
            .emphasized = isToday,
            .symbol = weatherSymbolName(day.symbolName, symbolExists),
            .value = weatherTemperatureText(day.highCelsius, locale),
            .low = weatherTemperatureText(day.lowCelsius, locale),
        };
        const auto percent = weatherPercentText(day.precipitationChance, locale);
        column.precipitation = percent.value_or(" ");
        column.summary =
            (isToday ? column.label : weekdayText(day.date, zone, locale)) + ": " +
            day.conditionText + ", " +
            fmt::format(fmt::runtime(localized("IslandWeatherColumns", "High {}, low {}")),
                        column.value, column.low);
        if (percent)
            column.summary +=
                ", " + fmt::format(fmt::runtime(localized("IslandWeatherColumns",
                                                          "{} chance of precipitation")),
                                   *percent);
        columns.push_back(std::move(column));
    }
    return columns;
}

double islandWeatherForecastOpacity(WeatherStatus status) {
    return weatherTellsProblem(status) ? 0.55 : 1;
}

double islandWeatherStripStep(double offset, double overflow, double width, bool later) {
    const double step = std::max(width - 48, 48.0);
    double target = later ? offset + step : offset - step;
    if (target < 24)
        target = 0;
    if (target > overflow - 24)
        target = overflow;
    return target;
}

IslandWeatherEmptyLook islandWeatherEmptyLook(WeatherStatus status, bool townCanBeChosen) {
    using Action = IslandWeatherAction;
    IslandWeatherEmptyLook look{.symbol = "cloud.sun.fill"};
    const auto addChooseTown = [&look, townCanBeChosen] {
        if (townCanBeChosen)
            look.buttons.push_back({localized("IslandWeatherEmptyState", "Choose a Town\u2026"),
                                    Action::openSettings});
    };
    switch (status) {
        case WeatherStatus::needsLocation:
            look.message =
                townCanBeChosen
                    ? localized("IslandWeatherEmptyState",
                                "Allow Korvane to use your location, or type a town in Settings.")
                    : localized("IslandWeatherEmptyState", "Allow Korvane to use your location.");
            look.buttons = {
                {localized("IslandWeatherEmptyState", "Use My Location"), Action::connectLocation}};
            addChooseTown();
            return look;
        case WeatherStatus::locationDenied:
            look.message = localized("IslandWeatherEmptyState", "Location is off for Korvane.");
            look.buttons = {{localized("IslandWeatherEmptyState", "Open Privacy Settings\u2026"),
                             Action::openPrivacySettings}};
            addChooseTown();
            return look;
        case WeatherStatus::failed:
            look.message = localized("IslandWeatherEmptyState", "Couldn't get the weather.");
            look.buttons = {{localized("IslandWeatherEmptyState", "Try Again"), Action::retry}};
            return look;
        case WeatherStatus::unavailable:
            look.symbol = "cloud.fill";
            look.symbolOpacity = 0.4;
            look.message =
                localized("IslandWeatherEmptyState", "Weather isn't available in this build.");
            return look;
        case WeatherStatus::idle:
        case WeatherStatus::loading:
        case WeatherStatus::ready:
            break;
    }
    // The spinner turns only while a reading is being fetched: an idle store, or a ready one whose
    // reading has grown too old to show, waits for the page's next refresh and fetches nothing yet.
    look.spinner = status == WeatherStatus::loading;
    look.message = localized("IslandWeatherEmptyState", "Getting the weather\u2026");
    return look;
}

}  // namespace korvane
