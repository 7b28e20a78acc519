#include "settings/tools/weather_place.h"

#include <gtest/gtest.h>

#include "core/json/json.h"
#include "settings/testing/parsed_json.h"

namespace korvane {
namespace {

using testing::parsed;

TEST(WeatherPlaceJson, RoundTripsAndLeavesOutAnAbsentTimeZone) {
    const WeatherPlace berlin{"Berlin", 52.52, 13.405, "Europe/Berlin"};
    EXPECT_EQ(decodeJsonData<WeatherPlace>(encodeJsonData(berlin)).value(), berlin);
    const WeatherPlace somewhere{"", -33.9, 18.4, std::nullopt};
    EXPECT_FALSE(toJson(somewhere).contains("timeZoneIdentifier"));
    EXPECT_EQ(weatherPlaceFromJson(toJson(somewhere)).value(), somewhere);
}

TEST(WeatherPlaceJson, RequiresNameAndCoordinates) {
    EXPECT_TRUE(weatherPlaceFromJson(
                    parsed(R"({"name":"X","latitude":1,"longitude":2,"timeZoneIdentifier":null})"))
                    .ok());
    EXPECT_TRUE(weatherPlaceFromJson(parsed(R"({"name":"Pole","latitude":-90,"longitude":180})"))
                    .ok());
    const char* const bad[] = {
        R"({"latitude":1,"longitude":2})",
        R"({"name":"X","longitude":2})",
        R"({"name":"X","latitude":"1","longitude":2})",
        R"({"name":"X","latitude":1,"longitude":2,"timeZoneIdentifier":5})",
        // A coordinate off the globe reads as no place.
        R"({"name":"X","latitude":90.5,"longitude":2})",
        R"({"name":"X","latitude":-91,"longitude":2})",
        R"({"name":"X","latitude":1,"longitude":180.01})",
        R"({"name":"X","latitude":1,"longitude":-181})",
    };
    for (const char* text : bad)
        EXPECT_FALSE(weatherPlaceFromJson(parsed(text)).ok()) << text;
}

}  // namespace
}  // namespace korvane
