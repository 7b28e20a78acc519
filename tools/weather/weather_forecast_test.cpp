// The forecast questions of the weather views: days from today in the place's zone, alerts while
// the reading is young, the precipitation total and its kind, the sun-protection span, the next
// precipitation, and the next hour's outlook from the minutes.

#include "tools/weather/weather_forecast.h"

#include <gtest/gtest.h>

#include "core/time/iso8601.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using P = WeatherPrecipitation;

WallTime whenUtc(const char* text) {
    return *parseIso8601(text);
}

WeatherHour hour(WallTime date, P kind = P::none, double chance = 0, double rain = 0,
                 double snow = 0, std::int64_t uv = 0) {
    return WeatherHour{.date = date,
                       .precipitationChance = chance,
                       .precipitation = kind,
                       .precipitationMillimetres = rain,
                       .snowfallMillimetres = snow,
                       .uvIndex = uv};
}

TEST(WeatherForecastTest, UpcomingDaysStartTodayInThePlacesZone) {
    WeatherSnapshot reading{.timeZoneIdentifier = "Asia/Tokyo"};
    for (const char* day : {"2026-03-19T15:00:00Z", "2026-03-20T15:00:00Z", "2026-03-21T15:00:00Z",
                            "2026-03-22T15:00:00Z"})
        reading.days.push_back(WeatherDay{.date = whenUtc(day)});  // Tokyo's midnights
    // 23:30 UTC on the 20th is already the 21st in Tokyo.
    const auto days = upcomingDays(reading, whenUtc("2026-03-20T23:30:00Z"), 10);
    ASSERT_EQ(days.size(), 3u);
    EXPECT_EQ(days[0].date, whenUtc("2026-03-20T15:00:00Z"));
    EXPECT_EQ(upcomingDays(reading, whenUtc("2026-03-20T23:30:00Z"), 1).size(), 1u);
    EXPECT_EQ(upcomingDays(reading, whenUtc("2026-03-19T16:00:00Z"), 10).size(), 4u)
        << "today's day is in, yesterday's out";

    reading.timeZoneIdentifier = "Mars/Olympus_Mons";
    EXPECT_EQ(weatherDayTimeZone(reading), "") << "an unknown zone is the system's";
    reading.timeZoneIdentifier = "Asia/Tokyo";
    EXPECT_EQ(weatherDayTimeZone(reading), "Asia/Tokyo");
}

TEST(WeatherForecastTest, AlertsApplyMostSevereFirstWhileTheReadingIsYoung) {
    const WallTime captured = whenUtc("2026-03-20T12:00:00Z");
    WeatherSnapshot reading{.capturedAt = captured};
    EXPECT_TRUE(currentAlerts(reading, captured).empty()) << "no alert data";
    reading.alerts = std::vector<WeatherAlertInfo>{
        {.summary = "wind", .severity = WeatherAlertSeverity::severe},
        {.summary = "fog", .severity = WeatherAlertSeverity::unknown},
        {.summary = "flood", .severity = WeatherAlertSeverity::severe},
        {.summary = "fire", .severity = WeatherAlertSeverity::extreme}};
    std::vector<std::string> order;
    for (const auto& alert : currentAlerts(reading, captured + 3599s))
        order.push_back(alert.summary);
    EXPECT_EQ(order, (std::vector<std::string>{"fire", "wind", "flood", "fog"}));
    EXPECT_TRUE(currentAlerts(reading, captured + 3600s).empty());
}

TEST(WeatherForecastTest, ThePrecipitationTotalIsSnowWhereSnowHoursOutnumberTheOthers) {
    const WallTime now = whenUtc("2026-03-20T12:10:00Z");
    WeatherSnapshot reading{.hours = {hour(whenUtc("2026-03-20T12:00:00Z"), P::snow, 1, 0.5, 2),
                                      hour(whenUtc("2026-03-20T13:00:00Z"), P::rain, 1, 0.7, 0),
                                      hour(whenUtc("2026-03-20T14:00:00Z"), P::snow, 1, 0.3, 2),
                                      hour(whenUtc("2026-03-20T15:00:00Z"), P::rain, 1, 9, 0)}};
    EXPECT_EQ(precipitationTotal(reading, now, 3), (WeatherPrecipitationTotal{4, true}))
        << "the present hour and two more";
    reading.hours[0].snowfallMillimetres = reading.hours[2].snowfallMillimetres = 0;
    EXPECT_EQ(precipitationTotal(reading, now, 3), (WeatherPrecipitationTotal{1.5, false}));
    EXPECT_EQ(precipitationTotal(WeatherSnapshot{}, now, 24),
              (WeatherPrecipitationTotal{0, false}));
}

TEST(WeatherForecastTest, SunProtectionSpansTheDaysHoursAboveTwo) {
    WeatherSnapshot reading{.timeZoneIdentifier = "UTC"};
    for (int h = 8; h <= 18; ++h)
        reading.hours.push_back(hour(whenUtc("2026-03-20T00:00:00Z") + h * 1h, P::none, 0, 0, 0,
                                     h >= 10 && h <= 15 ? 3 : 2));
    const auto span = sunProtectionWindow(reading, whenUtc("2026-03-20T09:00:00Z"));
    ASSERT_TRUE(span);
    EXPECT_EQ(span->start, whenUtc("2026-03-20T10:00:00Z"));
    EXPECT_EQ(span->end, whenUtc("2026-03-20T16:00:00Z"));
    EXPECT_TRUE(sunProtectionWindow(reading, whenUtc("2026-03-20T15:59:00Z")));
    EXPECT_FALSE(sunProtectionWindow(reading, whenUtc("2026-03-20T16:00:00Z")))
        << "the span is over";
    EXPECT_FALSE(sunProtectionWindow(reading, whenUtc("2026-03-21T11:00:00Z"))) << "another day";
}

TEST(WeatherForecastTest, TheNextPrecipitationIsTheFirstLikelyWetHourWhileItIsDry) {
    const WallTime now = whenUtc("2026-03-20T12:10:00Z");
    WeatherSnapshot reading{.hours = {hour(whenUtc("2026-03-20T12:00:00Z"), P::rain, 0.4),
                                      hour(whenUtc("2026-03-20T13:00:00Z"), P::none, 0.9),
                                      hour(whenUtc("2026-03-20T14:00:00Z"), P::snow, 0.5),
                                      hour(whenUtc("2026-03-20T15:00:00Z"), P::rain, 1)}};
    EXPECT_EQ(nextPrecipitation(reading, now, 12),
              (WeatherPrecipitationStart{P::snow, whenUtc("2026-03-20T14:00:00Z")}))
        << "a chance of exactly 0.5 counts, a kind of none does not";
    EXPECT_FALSE(nextPrecipitation(reading, now, 1)) << "beyond the hours asked for";
    reading.hours[0].precipitationChance = 0.6;
    EXPECT_FALSE(nextPrecipitation(reading, now, 12)) << "it is already precipitating";
    EXPECT_FALSE(nextPrecipitation(WeatherSnapshot{}, now, 12));
}

// `wet` minutes from the present one on, one per character: 'r' rain, 's' snow, 'n' a wet
// minute of no kind, '.' dry.
WeatherSnapshot minutesOf(WallTime now, const std::string& pattern) {
    std::vector<WeatherMinute> minutes;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        minutes.push_back(WeatherMinute{.date = now + static_cast<int>(i) * 1min,
                                        .precipitationChance = c == '.' ? 0.1 : 0.8,
                                        .millimetresPerHour = c == '.' ? 0 : 1.2,
                                        .precipitation = c == 'r'   ? P::rain
                                                         : c == 's' ? P::snow
                                                                    : P::none});
    }
    return WeatherSnapshot{.minutes = minutes};
}

TEST(WeatherForecastTest, TheNextHourOutlookReadsRunsOfThreeMinutes) {
    using K = WeatherNextHour::Kind;
    const WallTime now = whenUtc("2026-03-20T12:00:30Z");
    const std::string dry(60, '.');
    const struct {
        const char* name;
        std::string minutes;
        std::optional<WeatherNextHour> outlook;
    } cases[] = {
        {"wet all hour", std::string(60, 'r'), WeatherNextHour{K::continuing, P::rain, 0}},
        {"wet from the tenth minute", dry.substr(0, 10) + std::string(50, 's'),
         WeatherNextHour{K::starting, P::snow, 10}},
        {"wet two minutes", "rr" + dry.substr(0, 58), WeatherNextHour{K::stopping, P::rain, 2}},
        {"dry from the next minute", "r" + dry.substr(0, 59),
         WeatherNextHour{K::stopping, P::rain, 1}},
        {"short showers only", "..rr..rr" + dry.substr(0, 52), std::nullopt},
        {"too few minutes", std::string(44, 'r'), std::nullopt},
        {"a tie goes to rain", "rrrsss" + dry.substr(0, 54),
         WeatherNextHour{K::stopping, P::rain, 6}},
        {"wet without a kind", std::string(60, 'n'), WeatherNextHour{K::continuing, P::rain, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nextHourOutlook(minutesOf(now, c.minutes), now), c.outlook) << c.name;

    EXPECT_FALSE(nextHourOutlook(WeatherSnapshot{}, now)) << "no minute forecast";
    // Ninety minutes are cut to the first sixty: the rain after them is not seen.
    EXPECT_FALSE(nextHourOutlook(minutesOf(now, std::string(60, '.') + std::string(30, 'r')), now));
    // The minute that began up to a minute ago counts as the present one.
    EXPECT_EQ(nextHourOutlook(minutesOf(now - 59s, "r" + dry.substr(0, 59)), now)->minutes, 1);
}

}  // namespace
}  // namespace korvane
