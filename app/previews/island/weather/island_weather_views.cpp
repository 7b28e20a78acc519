#include "app/previews/island/weather/island_weather_views.h"

#include <QObject>
#include <QUrl>
#include <cmath>
#include <memory>
#include <string>

#include "core/format/format_locale.h"
#include "core/logger.h"
#include "core/scheduling/manual_scheduler.h"
#include "island/views/island_actions_object.h"
#include "island/views/weather/island_weather_page_model.h"
#include "platform/files/defaults_store.h"
#include "platform/platform_ports.h"
#include "settings/app_settings.h"
#include "tools/weather/weather_store.h"

namespace korvane::app {
namespace {

using namespace std::chrono_literals;

constexpr WallTime kPictureNoon =
    WallTime(std::chrono::sys_days{std::chrono::year{2026} / 6 / 15}) + 11h + 30min;

enum class Headline { alerts, nextHour, likely, title };

WeatherSnapshot pictureReading(Headline headline, bool town, std::chrono::seconds age) {
    WeatherSnapshot reading{
        .place = town ? "Reykjavík" : "Lisbon",
        .celsius = town ? 8.4 : 21.4,
        .highCelsius = town ? 10 : 25,
        .lowCelsius = town ? 4 : 14,
        .symbolName = headline == Headline::nextHour ? "cloud.rain" : "cloud.sun",
        .conditionText = headline == Headline::nextHour ? "Light Rain" : "Partly Cloudy",
        .capturedAt = kPictureNoon - age,
        .timeZoneIdentifier = town ? "Atlantic/Reykjavik" : "Europe/Lisbon"};
    reading.details = WeatherDetails{.apparentCelsius = town ? 5 : 20.5,
                                     .humidity = 0.62,
                                     .dewPointCelsius = 11,
                                     .uvIndex = 6,
                                     .uvCategoryText = "High",
                                     .wind = {.kilometresPerHour = 14,
                                              .gustKilometresPerHour = 31,
                                              .directionDegrees = 315,
                                              .compass = "NW"}};
    const WallTime hour = std::chrono::floor<std::chrono::hours>(kPictureNoon);
    const char* symbols[] = {"sun.max", "cloud.sun", "cloud", "cloud.rain", "cloud.sun"};
    for (int i = 0; i < 26; ++i) {
        const bool wet = headline == Headline::likely && (i == 4 || i == 5);
        reading.hours.push_back(WeatherHour{
            .date = hour + i * 1h,
            // The hours swing around the reading's own temperature, the first hour at it.
            .celsius = reading.celsius + 4 * std::sin(i / 4.0),
            .symbolName = wet ? "cloud.rain" : symbols[i % 5],
            .conditionText = wet ? "Rain" : "Partly Cloudy",
            .precipitationChance = wet ? 0.7 : (i % 7) / 10.0,
            .precipitation = wet ? WeatherPrecipitation::rain : WeatherPrecipitation::none,
            .precipitationMillimetres = wet ? 1.2 : 0,
            .uvIndex = i < 5 ? 6 : 1});
    }
    const WallTime day = std::chrono::floor<std::chrono::days>(kPictureNoon);
    for (int i = 0; i < 10; ++i)
        reading.days.push_back(WeatherDay{.date = day + i * 24h,
                                          .highCelsius = *reading.highCelsius - i % 4,
                                          .lowCelsius = *reading.lowCelsius - i % 3,
                                          .symbolName = symbols[(i + 1) % 5],
                                          .conditionText = "Partly Cloudy",
                                          .precipitationChance = (i % 4) / 4.0,
                                          .sunrise = day + i * 24h + 6h + 12min,
                                          .sunset = day + i * 24h + 20h + 5min});
    if (headline == Headline::alerts)
        reading.alerts = std::vector{WeatherAlertInfo{.summary = "Yellow Warning for Wind",
                                                      .source = "IPMA",
                                                      .severity = WeatherAlertSeverity::minor,
                                                      .detailsURL = "https://example.org/wind"},
                                     WeatherAlertInfo{.summary = "Orange Warning for Heat",
                                                      .source = "IPMA",
                                                      .region = "Lisboa",
                                                      .severity = WeatherAlertSeverity::severe,
                                                      .detailsURL = "https://example.org/heat"}};
    if (headline == Headline::nextHour) {
        std::vector<WeatherMinute> minutes;
        for (int i = 0; i < 60; ++i) {
            const bool wet = i >= 12;
            minutes.push_back({.date = kPictureNoon + i * 1min,
                               .precipitationChance = wet ? 0.4 + (i % 6) / 10.0 : 0.1,
                               .millimetresPerHour = wet ? 0.4 + (i % 9) * 0.6 : 0,
                               .precipitation = WeatherPrecipitation::rain});
        }
        reading.minutes = minutes;
    }
    return reading;
}

struct WeatherPicture {
    WeatherStatus status = WeatherStatus::ready;
    std::optional<WeatherSnapshot> reading;
    bool town = false;
    // The hourly strip scrolled part of the way with the pointer over it: both fades and both
    // page buttons show.
    bool stripHovered = false;
};

// What the page reads of the island content's view model: the page model over a store holding
// the picture's reading and status.
class IslandWeatherPagePicture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QObject* weather READ weather CONSTANT)
    Q_PROPERTY(bool stripHovered READ stripHovered CONSTANT)

signals:
    // A button asked the store for something, which the picture's store does not carry out.
    void storeAsked();

public:
    IslandWeatherPagePicture(const platform::PlatformPorts& ports, const WeatherPicture& picture)
        : stripHovered_(picture.stripHovered),
          scheduler_(kPictureNoon),
          settings_(ports.defaults.standard(),
                    AppSettingsPlatform{ports.defaults, ports.paths, ports.mainQueue}),
          store_(std::make_unique<WeatherStore>(settings_, scheduler_)) {
        if (picture.town)
            settings_.islandWeatherPlace.set(
                WeatherPlace{"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"});
        else
            settings_.islandWeatherPlace.set(std::nullopt);
        store_->snapshot.set(picture.reading);
        store_->status.set(picture.status);
        IslandWeatherActions actions = islandWeatherActions(*store_, actions_);
        const auto told = [this](std::function<void()> asked) {
            return [this, asked = std::move(asked)] {
                asked();
                emit storeAsked();
            };
        };
        actions.connectLocation = told(std::move(actions.connectLocation));
        actions.reload = told(std::move(actions.reload));
        actions.retry = told(std::move(actions.retry));
        page_ = std::make_unique<IslandWeatherPageModel>(*store_, settings_, scheduler_,
                                                         std::move(actions),
                                                         // As the program's page and Home's
                                                         // weather tile write it.
                                                         [] { return userFormatLocale(); });
    }

    QObject* weather() const { return page_.get(); }
    bool stripHovered() const { return stripHovered_; }

private:
    bool stripHovered_;
    ManualScheduler scheduler_;
    AppSettings settings_;
    IslandActionsObject actions_;
    std::unique_ptr<WeatherStore> store_;
    std::unique_ptr<IslandWeatherPageModel> page_;
};

}  // namespace

void registerIslandWeatherViews(ViewRegistry& registry) {
    const auto fresh = [](Headline headline) {
        return std::optional(pictureReading(headline, false, 5min));
    };
    const struct {
        const char* name;
        WeatherPicture picture;
    } pictures[] = {
        {"alerts", {WeatherStatus::ready, fresh(Headline::alerts)}},
        {"next-hour", {WeatherStatus::ready, fresh(Headline::nextHour)}},
        {"likely-later", {WeatherStatus::ready, fresh(Headline::likely)}},
        {"hourly-title", {WeatherStatus::loading, fresh(Headline::title)}},
        {"strip-hovered",
         {WeatherStatus::ready, fresh(Headline::title), false, /*stripHovered=*/true}},
        {"town", {WeatherStatus::ready, pictureReading(Headline::title, true, 2h), true}},
        {"stale-failed", {WeatherStatus::failed, pictureReading(Headline::title, false, 5h)}},
        {"stale-needs-location",
         {WeatherStatus::needsLocation, pictureReading(Headline::title, false, 3h)}},
        {"stale-location-denied",
         {WeatherStatus::locationDenied, pictureReading(Headline::title, false, 3h)}},
        {"stale-unavailable",
         {WeatherStatus::unavailable, pictureReading(Headline::title, false, 3h)}},
        {"empty-idle", {WeatherStatus::idle, std::nullopt}},
        {"empty-loading", {WeatherStatus::loading, std::nullopt}},
        {"empty-needs-location", {WeatherStatus::needsLocation, std::nullopt}},
        {"empty-location-denied", {WeatherStatus::locationDenied, std::nullopt}},
        {"empty-failed", {WeatherStatus::failed, pictureReading(Headline::title, false, 7h)}},
        {"empty-ready-stale", {WeatherStatus::ready, pictureReading(Headline::title, false, 6h)}},
        {"empty-unavailable", {WeatherStatus::unavailable, std::nullopt}},
    };
    for (const auto& entry : pictures) {
        const WeatherPicture picture = entry.picture;
        auto added = registry.add(
            {.name = std::string("IslandWeatherPage-") + entry.name,
             .source =
                 QUrl(QStringLiteral("qrc:/qt/qml/Korvane/Island/IslandWeatherPagePreview.qml")),
             .makeViewModel =
                 [picture](const platform::PlatformPorts& ports) -> std::unique_ptr<QObject> {
                 return std::make_unique<IslandWeatherPagePicture>(ports, picture);
             },
             .size = QSize(804, 228),
             // The strip scrolled in the picture eases to its place first.
             .settle = picture.stripHovered ? std::chrono::milliseconds(600)
                                            : std::chrono::milliseconds(0),
             .looksOnly = false});
        if (!added)
            Logger("app", "views").error("{}", added.error().message);
    }
}

}  // namespace korvane::app

#include "island_weather_views.moc"
