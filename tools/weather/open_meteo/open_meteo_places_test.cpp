// The place services' replies as the weather reads them, and one lookup over a loopback server:
// the typed text percent-encoded, the first match only, bounded replies.

#include "tools/weather/open_meteo/open_meteo_places.h"

#include <gtest/gtest.h>

#include "core/http/http_client.h"
#include "core/testing/loopback_http_server.h"

namespace korvane {
namespace {

TEST(OpenMeteoPlacesTest, TheFirstMatchOfATownIsRead) {
    const auto match = openMeteoPlaceMatch(
        R"({"results":[{"name":"Porto","latitude":41.15,"longitude":-8.61,"timezone":"Europe/Lisbon"},
                       {"name":"Porto Alegre","latitude":-30.0,"longitude":-51.2}]})");
    ASSERT_TRUE(match && *match);
    EXPECT_EQ(**match, (PlaceMatch{"Porto", "Porto", 41.15, -8.61, "Europe/Lisbon"}));

    struct Case {
        const char* body;
        bool reads;
    };
    for (const Case& c : {
             Case{R"({"generationtime_ms":0.5})", true},  // nothing matched: no place
             Case{R"({"results":[]})", true},
             Case{R"({"results":[{"name":"Nowhere","latitude":91,"longitude":0}]})", false},
             Case{R"({"results":[{"name":"Nowhere","latitude":"north","longitude":0}]})", false},
             Case{"<html>", false},
         }) {
        const auto read = openMeteoPlaceMatch(c.body);
        EXPECT_EQ(bool(read), c.reads) << c.body;
        if (read) {
            EXPECT_FALSE(*read) << c.body;
        }
    }
}

TEST(OpenMeteoPlacesTest, NamesAtACoordinateTakeTheTownOrTheVillage) {
    const auto names = nominatimPlaceNames(
        R"({"name":"Ribeira","address":{"village":"Ribeira","town":"Porto"}})");
    ASSERT_TRUE(names && *names);
    EXPECT_EQ(**names, (LocationPlaceNames{"Porto", "Ribeira"}));
    const auto none = nominatimPlaceNames(R"({"error":"Unable to geocode"})");
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    const auto zone = openMeteoTimeZone(R"({"timezone":"Europe/Lisbon"})");
    ASSERT_TRUE(zone);
    EXPECT_EQ(*zone, "Europe/Lisbon");
    EXPECT_EQ(openMeteoTimeZone(R"({"timezone":"GMT"})").value(), std::nullopt);
}

TEST(OpenMeteoPlacesTest, ATypedTownGoesIntoTheAddressEncodedAndALargeReplyFails) {
    testing::LoopbackHttpServer server;
    std::string asked;
    server.server().Get("/v1/search", [&](const httplib::Request& request,
                                          httplib::Response& response) {
        asked = request.get_param_value("name");
        response.set_content(
            request.get_param_value("name") == "big"
                ? std::string(OpenMeteoPlaces::kReplyCap + 1, ' ')
                : std::string(R"({"results":[{"name":"São Paulo","latitude":-23.5,"longitude":-46.6}]})"),
            "application/json");
    });
    const HttpClient http;
    const OpenMeteoPlaces places(http, {server.url(""), server.url(""), server.url("")});
    const auto found = places.search("São Paulo&count=9", {});
    ASSERT_TRUE(found && *found);
    EXPECT_EQ(asked, "São Paulo&count=9");
    EXPECT_EQ((*found)->name, "São Paulo");
    const auto big = places.search("big", {});
    ASSERT_FALSE(big);
    EXPECT_EQ(big.error().code, "HttpClient.too-large");
}

}  // namespace
}  // namespace korvane
