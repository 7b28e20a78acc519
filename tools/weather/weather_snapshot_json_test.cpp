// The stored form of a weather reading: a reading read back equals the one written, optional
// parts left out rather than written as null, lenient kinds, and the faults that fail a reading
// whole.

#include "tools/weather/weather_snapshot_json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/time/reference_date.h"
#include "tools/weather/testing/weather_readings.h"

namespace korvane {
namespace {

using nlohmann::json;

// A moment of microseconds, as a reading holds them.
const WallTime kCaptured =
    wallTimeFromReferenceSeconds(0) + std::chrono::microseconds(800'000'123'456'789);

json writtenReading() {
    auto written = weatherSnapshotToJson(testing::fullWeatherReading(kCaptured));
    EXPECT_TRUE(written) << written.error().message;
    return written ? *written : json();
}

TEST(WeatherSnapshotJsonTest, AReadingReadsBackEqualWithAbsentAndEmptyListsApart) {
    WeatherSnapshot full = testing::fullWeatherReading(kCaptured);
    WeatherSnapshot bare = full;
    bare.highCelsius.reset();
    bare.lowCelsius.reset();
    bare.timeZoneIdentifier.reset();
    bare.details.reset();
    bare.days[0].sunrise.reset();
    bare.alerts->at(0).region.reset();
    bare.minutes.reset();
    WeatherSnapshot empty = full;
    empty.minutes = std::vector<WeatherMinute>{};
    empty.alerts = std::vector<WeatherAlertInfo>{};
    empty.hours.clear();
    for (const WeatherSnapshot& reading : {full, bare, empty}) {
        auto written = weatherSnapshotToJson(reading);
        ASSERT_TRUE(written) << written.error().message;
        auto read = weatherSnapshotFromJson(json::parse(written->dump()));
        ASSERT_TRUE(read) << read.error().message;
        EXPECT_EQ(*read, reading);
    }
}

TEST(WeatherSnapshotJsonTest, AbsentPartsAreLeftOutAndTimesCountFromTwoThousandOne) {
    WeatherSnapshot reading = testing::fullWeatherReading(wallTimeFromReferenceSeconds(0));
    reading.highCelsius.reset();
    reading.minutes.reset();
    reading.hours.clear();
    auto written = weatherSnapshotToJson(reading);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->contains("highCelsius"));
    EXPECT_FALSE(written->contains("minutes"));
    EXPECT_EQ((*written)["hours"], json::array()) << "an empty list is written all the same";
    EXPECT_EQ((*written)["capturedAt"], 0);
    EXPECT_EQ((*written)["alerts"][0]["severity"], "severe");
    EXPECT_FALSE((*written)["days"][1].contains("sunrise"));
}

TEST(WeatherSnapshotJsonTest, ANumberThatIsNotFiniteIsNeverWritten) {
    for (double wild : {std::nan(""), std::numeric_limits<double>::infinity()}) {
        WeatherSnapshot reading = testing::fullWeatherReading(kCaptured);
        reading.hours[1].snowfallMillimetres = wild;
        EXPECT_FALSE(weatherSnapshotToJson(reading)) << "JSON would hold null for " << wild;
    }
}

TEST(WeatherSnapshotJsonTest, StoredReadingsReadLenientlyWhereTheyMayAndFailWholeOtherwise) {
    const struct {
        const char* name;
        void (*change)(json&);
        bool reads;
    } cases[] = {
        {.name = "hours and days missing",
         .change = [](json& j) { j.erase("hours"), j.erase("days"); },
         .reads = true},
        {.name = "hours and days null",
         .change = [](json& j) { j["hours"] = nullptr, j["days"] = nullptr; },
         .reads = true},
        {.name = "an unknown key", .change = [](json& j) { j["feelsLike"] = 3; }, .reads = true},
        {.name = "a day without sunrise",
         .change = [](json& j) { j["days"][0].erase("sunrise"); },
         .reads = true},
        {.name = "a day without its UV index",
         .change = [](json& j) { j["days"][0].erase("uvIndex"); },
         .reads = false},
        {.name = "a kind of precipitation as a number",
         .change = [](json& j) { j["hours"][0]["precipitation"] = 2; },
         .reads = false},
        {.name = "an alert address that is none",
         .change = [](json& j) { j["alerts"][0]["detailsURL"] = "not an address"; },
         .reads = false},
        {.name = "a temperature as text",
         .change = [](json& j) { j["celsius"] = "21"; },
         .reads = false},
        {.name = "a required key null",
         .change = [](json& j) { j["details"]["wind"]["compass"] = nullptr; },
         .reads = false},
        {.name = "a whole number with a fraction",
         .change = [](json& j) { j["hours"][1]["uvIndex"] = 1.5; },
         .reads = false},
        {.name = "a list that is no list",
         .change = [](json& j) { j["minutes"] = json::object(); },
         .reads = false},
    };
    for (const auto& c : cases) {
        json stored = writtenReading();
        c.change(stored);
        EXPECT_EQ(weatherSnapshotFromJson(stored).ok(), c.reads) << c.name;
    }
}

TEST(WeatherSnapshotJsonTest, KindsAndSeveritiesThatNameNoCaseReadAsMixedAndUnknown) {
    json stored = writtenReading();
    stored["hours"][0]["precipitation"] = "freezing fog";
    stored["alerts"][1]["severity"] = "apocalyptic";
    stored.erase("minutes");
    auto read = weatherSnapshotFromJson(stored);
    ASSERT_TRUE(read) << read.error().message;
    EXPECT_EQ(read->hours[0].precipitation, WeatherPrecipitation::mixed);
    EXPECT_EQ(read->alerts->at(1).severity, WeatherAlertSeverity::unknown);
    EXPECT_FALSE(read->minutes) << "no key: no minute forecast, not an empty one";
}

}  // namespace
}  // namespace korvane
