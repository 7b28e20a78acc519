#pragma once

// WeatherAccess: the one place where the program asks a weather service for a reading. For a
// place it sends one request for the current conditions, the hourly forecast from an hour back to
// 30 hours ahead, the daily forecast, the next hour minute by minute and the alerts, maps the
// answer into one WeatherSnapshot and reports an Outcome. It never fails otherwise: a refused
// request is `unavailable` (the service refuses this program), any other failure `failed`, each
// with one error line in the log ("app.korvane", "Weather"). No partial reading is ever made.
//
// Stateless: weather() blocks for the request and runs on a worker thread; the mapping steps are
// pure functions for any thread.

#include <optional>
#include <string>
#include <vector>

#include "core/scheduling/cancellation.h"
#include "core/time/clock.h"
#include "settings/tools/weather_place.h"
#include "tools/weather/weather_provider.h"
#include "tools/weather/weather_snapshot.h"

namespace korvane {

class WeatherAccess {
public:
    WeatherAccess() = delete;

    struct Outcome {
        enum class Kind { reading, failed, unavailable };

        Kind kind = Kind::failed;
        std::optional<WeatherSnapshot> snapshot;  // with `reading` only

        static Outcome reading(WeatherSnapshot snapshot) {
            return {Kind::reading, std::move(snapshot)};
        }
        static Outcome failed() { return {Kind::failed, std::nullopt}; }
        static Outcome unavailable() { return {Kind::unavailable, std::nullopt}; }
        bool operator==(const Outcome&) const = default;
    };

    // The hourly window around `now`: from an hour back to 30 hours ahead.
    static constexpr auto kHoursBack = std::chrono::hours(1);
    static constexpr auto kHoursAhead = std::chrono::hours(30);

    // One fetch: `clock` is read once, before the request, for the reading's capturedAt (kept to
    // the microsecond).
    static Outcome weather(const WeatherProvider& provider, const WeatherPlace& place,
                           const Clock& clock, const CancellationToken& token = {});

    // Whether a failure means that the service refuses this program: the service's own
    // permission refusal, or an error of a domain that names its token authentication
    // ("JWTAuthenticator").
    static bool isUnavailable(const WeatherProviderError& error);

    // The legal attribution page of the service the program uses, when the service itself does
    // not say.
    static const std::string& legalURL();

    // The mapping steps.
    static WeatherSnapshot snapshot(
        const WeatherPlace& place, const WeatherProviderCurrent& current,
        const std::vector<WeatherProviderHour>& hourly,
        const std::vector<WeatherProviderDay>& daily,
        const std::optional<std::vector<WeatherProviderMinute>>& minutes,
        const std::optional<std::vector<WeatherProviderAlert>>& alerts, WallTime capturedAt);
    static WeatherHour hour(const WeatherProviderHour& hour);
    static WeatherDay day(const WeatherProviderDay& day);
    static WeatherWind wind(const WeatherProviderWind& wind);
    // Unknown names become `mixed` and `unknown`.
    static WeatherPrecipitation precipitation(const std::string& kind);
    static WeatherAlertSeverity severity(const std::string& severity);
};

}  // namespace korvane
