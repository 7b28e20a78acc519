// The hourly strip: which hour is the present one and what it shows, how many follow, where the
// sunrises and sunsets fall between them, the entries' identities, and the next sun event.

#include "tools/weather/weather_timeline.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/time/iso8601.h"
#include "core/time/reference_date.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using ItemKind = WeatherTimelineItem::Kind;

WallTime atUtc(const char* text) {
    return *parseIso8601(text);
}

WeatherHour hourAt(WallTime date, double celsius = 10) {
    return WeatherHour{
        .date = date, .celsius = celsius, .symbolName = "cloud", .conditionText = "Cloudy"};
}

// Hours from 10:00 to 20:00 UTC, each an hour apart, captured long ago.
WeatherSnapshot daytime() {
    WeatherSnapshot reading{.celsius = 30,
                            .symbolName = "sun.max",
                            .conditionText = "Clear",
                            .capturedAt = atUtc("2026-03-01T00:00:00Z")};
    for (int hour = 10; hour <= 20; ++hour)
        reading.hours.push_back(hourAt(atUtc("2026-03-20T10:00:00Z") + (hour - 10) * 1h, hour));
    return reading;
}

// The ids of these cases, short: "18:00", "sunset 18:40".
std::vector<std::string> shortly(const std::vector<WeatherTimelineItem>& items) {
    std::vector<std::string> result;
    for (const auto& item : items) {
        const auto minutes =
            std::chrono::duration_cast<std::chrono::minutes>(item.date().time_since_epoch()) %
            (24 * 60);
        const std::string clock =
            fmt::format("{:02}:{:02}", minutes.count() / 60, minutes.count() % 60);
        switch (item.kind()) {
            case ItemKind::now:
                result.push_back("now " + clock);
                break;
            case ItemKind::hour:
                result.push_back(clock);
                break;
            case ItemKind::sunrise:
                result.push_back("sunrise " + clock);
                break;
            case ItemKind::sunset:
                result.push_back("sunset " + clock);
                break;
        }
    }
    return result;
}

TEST(WeatherTimelineTest, ThePresentHourIsTheLastStartedOneOrTheFirst) {
    const WeatherSnapshot reading = daytime();
    EXPECT_TRUE(timeline(WeatherSnapshot{}, atUtc("2026-03-20T10:30:00Z"), 24).empty());
    EXPECT_EQ(shortly(timeline(reading, atUtc("2026-03-20T10:30:00Z"), 1)),
              (std::vector<std::string>{"now 10:00", "11:00"}));
    EXPECT_EQ(shortly(timeline(reading, atUtc("2026-03-20T06:00:00Z"), 1)),
              (std::vector<std::string>{"now 10:00", "11:00"}))
        << "every hour lies ahead: the first is the present one";
    EXPECT_EQ(shortly(timeline(reading, atUtc("2026-03-20T12:00:00Z"), 0)),
              (std::vector<std::string>{"now 12:00"}));
    EXPECT_EQ(timeline(reading, atUtc("2026-03-20T19:10:00Z"), 24).size(), 2u)
        << "only the hours the reading has follow";
}

TEST(WeatherTimelineTest, AYoungReadingShowsItsOwnConditionsInThePresentHour) {
    WeatherSnapshot reading = daytime();
    const WallTime now = atUtc("2026-03-20T10:30:00Z");
    for (const auto& [age, own] :
         {std::pair{3599s, true}, std::pair{3600s, false}, std::pair{-600s, true}}) {
        reading.capturedAt = now - age;
        const WeatherHour present = *timeline(reading, now, 2).front().hour();
        EXPECT_EQ(present.celsius, own ? 30 : 10) << age.count();
        EXPECT_EQ(present.symbolName, own ? "sun.max" : "cloud") << age.count();
        EXPECT_EQ(present.conditionText, own ? "Clear" : "Cloudy") << age.count();
        EXPECT_EQ(present.date, atUtc("2026-03-20T10:00:00Z")) << "the rest is the hour's";
    }
}

TEST(WeatherTimelineTest, SunEventsFallBetweenTheHoursShown) {
    WeatherSnapshot reading = daytime();
    reading.days = {
        WeatherDay{.date = atUtc("2026-03-20T00:00:00Z"),
                   .sunrise = atUtc("2026-03-20T06:30:00Z"),  // before now
                   .sunset = atUtc("2026-03-20T18:40:00Z")},
        WeatherDay{.date = atUtc("2026-03-21T00:00:00Z"), .sunset = atUtc("2026-03-20T19:00:00Z")},
    };
    const WallTime now = atUtc("2026-03-20T17:20:00Z");
    EXPECT_EQ(shortly(timeline(reading, now, 3)),
              (std::vector<std::string>{"now 17:00", "18:00", "sunset 18:40", "19:00",
                                        "sunset 19:00", "20:00"}))
        << "an event at an hour's start comes right after that hour";
    EXPECT_EQ(shortly(timeline(reading, now, 2)),
              (std::vector<std::string>{"now 17:00", "18:00", "sunset 18:40", "19:00"}))
        << "an event at the last hour shown is left out";
    EXPECT_EQ(shortly(timeline(reading, atUtc("2026-03-20T18:40:00Z"), 2)),
              (std::vector<std::string>{"now 18:00", "19:00", "sunset 19:00", "20:00"}))
        << "an event at the present moment is left out";
}

TEST(WeatherTimelineTest, EntriesAreNamedByTheirDate) {
    const WallTime sixHundred = wallTimeFromReferenceSeconds(600);
    EXPECT_EQ(WeatherTimelineItem::following(hourAt(sixHundred)).id(), "hour-600.0");
    EXPECT_EQ(WeatherTimelineItem::sunrise(sixHundred + 500ms).id(), "sunrise-600.5");
    EXPECT_EQ(WeatherTimelineItem::sunset(wallTimeFromReferenceSeconds(-90)).id(), "sunset--90.0");
    EXPECT_EQ(WeatherTimelineItem::present(hourAt(sixHundred)).id(), "now");
    EXPECT_NE(WeatherTimelineItem::sunrise(sixHundred), WeatherTimelineItem::sunset(sixHundred))
        << "different kinds are never equal";
}

TEST(WeatherTimelineTest, TheNextSunEventIsTheEarliestStrictlyAfter) {
    WeatherSnapshot reading;
    reading.days = {WeatherDay{.sunrise = atUtc("2026-03-20T06:30:00Z"),
                               .sunset = atUtc("2026-03-20T18:40:00Z")},
                    WeatherDay{.sunrise = atUtc("2026-03-21T06:29:00Z")}};
    const auto afterSunset = nextSunEvent(reading, atUtc("2026-03-20T18:40:00Z"));
    ASSERT_TRUE(afterSunset);
    EXPECT_EQ(afterSunset->kind(), ItemKind::sunrise);
    EXPECT_EQ(afterSunset->date(), atUtc("2026-03-21T06:29:00Z"));
    EXPECT_EQ(nextSunEvent(reading, atUtc("2026-03-20T12:00:00Z"))->kind(), ItemKind::sunset);
    EXPECT_FALSE(nextSunEvent(reading, atUtc("2026-03-22T00:00:00Z")));
}

}  // namespace
}  // namespace korvane
