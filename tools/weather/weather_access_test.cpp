// One fetch from the weather service into a reading: the service's answer mapped field by field
// (sorted, the hourly window's lower edge, absent parts kept absent, units converted, unknown
// kinds and severities), and its failures as `failed` or `unavailable`, each with its log line.

#include "tools/weather/weather_access.h"

#include <gtest/gtest.h>

#include <numbers>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "tools/weather/testing/weather_provider_sim.h"
#include "tools/weather/testing/weather_readings.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using OutcomeKind = WeatherAccess::Outcome::Kind;

class WeatherAccessTest : public ::testing::Test {
protected:
    WeatherSnapshot readingOf(const WeatherProviderAnswer& answer) {
        service.answerWith(answer);
        const auto outcome = WeatherAccess::weather(service, lisbon, clock);
        EXPECT_EQ(outcome.kind, OutcomeKind::reading);
        return outcome.snapshot.value_or(WeatherSnapshot{});
    }

    ManualScheduler clock{WallTime{} + 800'000'000s + 1234567us};
    testing::WeatherProviderSim service;
    WeatherPlace lisbon{"Lisbon", 38.72, -9.14, "Europe/Lisbon"};
};

TEST_F(WeatherAccessTest, AsksForTheWindowFromAnHourBackToThirtyAheadForThePlace) {
    const WeatherSnapshot reading = readingOf(testing::sunnyWeatherAnswer(clock.now()));
    const auto request = service.lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->latitude, 38.72);
    EXPECT_EQ(request->longitude, -9.14);
    EXPECT_EQ(request->hourlyStart, clock.now() - 1h);
    EXPECT_EQ(request->hourlyEnd, clock.now() + 30h);
    EXPECT_EQ(service.requests(), 1) << "one request carries every part";
    EXPECT_EQ(reading.capturedAt, clock.now());
    EXPECT_EQ(reading.place, "Lisbon");
    EXPECT_EQ(reading.timeZoneIdentifier, "Europe/Lisbon");
    ASSERT_TRUE(reading.details);
    EXPECT_EQ(reading.details->uvCategoryText, "Moderate");
    EXPECT_EQ(reading.highCelsius, 25);
    EXPECT_EQ(reading.lowCelsius, 14);

    lisbon.timeZoneIdentifier.reset();
    EXPECT_FALSE(readingOf(testing::sunnyWeatherAnswer(clock.now())).timeZoneIdentifier);
}

TEST_F(WeatherAccessTest, MapsTheServiceAnswerIntoTheRecordsUnits) {
    const WallTime now = clock.now();
    WeatherProviderAnswer answer = testing::sunnyWeatherAnswer(now);
    answer.current.temperature = {68, WeatherTemperature::Unit::fahrenheit};
    answer.current.wind = {.speed = {10, WeatherSpeed::Unit::metresPerSecond},
                           .direction = {std::numbers::pi, WeatherAngle::Unit::radians},
                           .compassAbbreviation = "S"};
    answer.hourly = {
        {.date = now - 3601s, .temperature = {1}, .precipitation = "rain"},
        {.date = now + 1h,
         .temperature = {3},
         .precipitation = "freezing rain",
         .snowfallAmount = {2, WeatherLength::Unit::centimetres}},
        {.date = now - 3600s, .temperature = {2}, .precipitation = "snow"},
    };
    // Days out of order: the high and low are the earliest day's.
    answer.daily = {
        {.date = now + 24h, .highTemperature = {30}, .lowTemperature = {20}},
        {.date = now, .highTemperature = {10}, .lowTemperature = {5}, .precipitation = "hail"}};
    answer.minutes = std::vector<WeatherProviderMinute>{
        {.date = now + 60s,
         .precipitationIntensity = {0.000001, WeatherSpeed::Unit::metresPerSecond},
         .precipitation = "sleet"},
        {.date = now, .precipitation = "none"}};
    answer.alerts = std::vector<WeatherProviderAlert>{
        {.summary = "Flood", .severity = "minor", .detailsURL = "https://example.org/1"},
        {.summary = "Storm", .severity = "extreme", .detailsURL = "https://example.org/2"},
        {.summary = "Fog", .severity = "ghastly", .detailsURL = "https://example.org/3"}};

    const WeatherSnapshot reading = readingOf(answer);
    EXPECT_DOUBLE_EQ(reading.celsius, 20);
    EXPECT_DOUBLE_EQ(reading.details->wind.kilometresPerHour, 36);
    EXPECT_DOUBLE_EQ(reading.details->wind.directionDegrees, 180);
    EXPECT_FALSE(reading.details->wind.gustKilometresPerHour) << "no gust reported";

    ASSERT_EQ(reading.hours.size(), 2u) << "the hour a second before the window is left out";
    EXPECT_EQ(reading.hours[0].date, now - 3600s);
    EXPECT_EQ(reading.hours[0].precipitation, WeatherPrecipitation::snow);
    EXPECT_EQ(reading.hours[1].precipitation, WeatherPrecipitation::mixed);
    EXPECT_DOUBLE_EQ(reading.hours[1].snowfallMillimetres, 20);

    ASSERT_EQ(reading.days.size(), 2u);
    EXPECT_EQ(reading.days[0].date, now);
    EXPECT_EQ(reading.highCelsius, 10);
    EXPECT_EQ(reading.lowCelsius, 5);
    EXPECT_EQ(reading.days[0].precipitation, WeatherPrecipitation::hail);

    ASSERT_TRUE(reading.minutes);
    EXPECT_EQ(reading.minutes->at(0).date, now) << "minutes sorted by their date";
    EXPECT_DOUBLE_EQ(reading.minutes->at(1).millimetresPerHour, 3.6);
    EXPECT_EQ(reading.minutes->at(1).precipitation, WeatherPrecipitation::sleet);

    ASSERT_TRUE(reading.alerts);
    ASSERT_EQ(reading.alerts->size(), 3u);
    EXPECT_EQ(reading.alerts->at(0).summary, "Flood") << "alerts keep the service's order";
    EXPECT_EQ(reading.alerts->at(1).severity, WeatherAlertSeverity::extreme);
    EXPECT_EQ(reading.alerts->at(2).severity, WeatherAlertSeverity::unknown);
}

TEST_F(WeatherAccessTest, PartsTheServiceHasNotGotStayAbsentAndEmptyOnesEmpty) {
    WeatherProviderAnswer answer = testing::sunnyWeatherAnswer(clock.now());
    answer.daily.clear();
    WeatherSnapshot reading = readingOf(answer);
    EXPECT_FALSE(reading.minutes);
    EXPECT_FALSE(reading.alerts);
    EXPECT_TRUE(reading.days.empty());
    EXPECT_FALSE(reading.highCelsius);
    EXPECT_FALSE(reading.lowCelsius);

    answer.minutes = std::vector<WeatherProviderMinute>{};
    answer.alerts = std::vector<WeatherProviderAlert>{};
    reading = readingOf(answer);
    EXPECT_EQ(reading.minutes, std::vector<WeatherMinute>{});
    EXPECT_EQ(reading.alerts, std::vector<WeatherAlertInfo>{});
}

TEST_F(WeatherAccessTest, AFailedRequestIsFailedOrUnavailableWithItsLogLine) {
    using Case = WeatherProviderError::ServiceCase;
    const struct {
        WeatherProviderError error;
        OutcomeKind kind;
    } cases[] = {
        {{.serviceCase = Case::permissionDenied,
          .description = "The weather service refused the request.",
          .domain = "WeatherService",
          .code = 401},
         OutcomeKind::unavailable},
        {{.serviceCase = Case::other,
          .description = "The weather service answered with an error.",
          .domain = "WeatherService.JWTAuthenticator",
          .code = 500},
         OutcomeKind::failed},
        {{.description = "Token refused.",
          .domain = "WeatherDaemon.JWTAuthenticatorService",
          .code = 2},
         OutcomeKind::unavailable},
        {{.description = "The weather service did not answer in time.",
          .domain = "HttpClient.timeout"},
         OutcomeKind::failed},
    };
    for (const auto& c : cases) {
        testing::LogCapture log("Weather");
        service.answerWith(fail(c.error));
        const auto outcome = WeatherAccess::weather(service, lisbon, clock);
        EXPECT_EQ(outcome.kind, c.kind) << c.error.domain;
        EXPECT_FALSE(outcome.snapshot);
        ASSERT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
        EXPECT_EQ(log.lines()[0].message, "Weather lookup failed: " + c.error.description + " [" +
                                              c.error.domain + " " + std::to_string(c.error.code) +
                                              "]");
    }
}

}  // namespace
}  // namespace korvane
