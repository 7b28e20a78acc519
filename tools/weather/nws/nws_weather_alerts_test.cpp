// The alerts service's replies read into the weather's alerts, its requests against a stand-in
// of the service on loopback (what one asks, which places are never sent, what its statuses
// mean), and a weather reading completed with them without an alerts failure failing it.

#include "tools/weather/nws/nws_weather_alerts.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <nlohmann/json.hpp>

#include "core/http/http_client.h"
#include "core/testing/loopback_http_server.h"
#include "tools/weather/nws/weather_provider_with_alerts.h"
#include "tools/weather/testing/weather_provider_sim.h"

namespace korvane {
namespace {

using nlohmann::json;

json alertFeature(const char* event, const char* severity, const char* status = "Actual",
                  const char* messageType = "Alert") {
    return {{"id", std::string("https://api.weather.gov/alerts/urn:") + event},
            {"properties",
             {{"@id", std::string("https://api.weather.gov/alerts/urn:") + event},
              {"event", event},
              {"senderName", "NWS Seattle WA"},
              {"areaDesc", "Seattle and Vicinity"},
              {"severity", severity},
              {"status", status},
              {"messageType", messageType}}}};
}

std::string alertsReply(std::vector<json> features) {
    return json{{"type", "FeatureCollection"}, {"features", std::move(features)}}.dump();
}

TEST(NwsWeatherAlertsReplyTest, KeepsTheActualAlertsInForceWithTheirNamesAndSeverities) {
    json noSeverity = alertFeature("Special Weather Statement", "Minor");
    noSeverity["properties"].erase("severity");
    noSeverity["properties"].erase("areaDesc");
    json noEvent = alertFeature("Gone", "Severe");
    noEvent["properties"].erase("event");
    auto alerts = nwsWeatherAlerts(alertsReply({
        alertFeature("Wind Advisory", "Moderate"),
        alertFeature("Required Weekly Test", "Unknown", "Test"),
        alertFeature("Flood Watch", "Severe", "Actual", "Cancel"),
        noEvent,
        json("not an alert"),
        alertFeature("Tsunami Warning", "Extreme", "Actual", "Update"),
        noSeverity,
    }));
    ASSERT_TRUE(alerts) << alerts.error().message;
    ASSERT_EQ(alerts->size(), 3u) << "tests, cancellations and alerts without a name are left out";
    EXPECT_EQ((*alerts)[0], (WeatherProviderAlert{
                                .summary = "Wind Advisory",
                                .source = "NWS Seattle WA",
                                .region = "Seattle and Vicinity",
                                .severity = "moderate",
                                .detailsURL = "https://api.weather.gov/alerts/urn:Wind Advisory"}));
    EXPECT_EQ((*alerts)[1].severity, "extreme") << "an update is an alert in force";
    EXPECT_EQ((*alerts)[2].severity, "unknown") << "an alert without a severity";
    EXPECT_FALSE((*alerts)[2].region);
}

TEST(NwsWeatherAlertsReplyTest, AReplyWithoutAListOfAlertsFails) {
    for (const char* body : {"<html>Service Unavailable</html>", "[]", R"({"features": {}})",
                             R"({"type": "FeatureCollection"})"})
        EXPECT_FALSE(nwsWeatherAlerts(body)) << body;
    const auto none = nwsWeatherAlerts(alertsReply({}));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

class NwsWeatherAlertsTest : public ::testing::Test {
protected:
    NwsWeatherAlertsTest() {
        server.server().Get("/alerts/active",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                ++requests;
                                {
                                    std::lock_guard lock(mutex);
                                    point = request.get_param_value("point");
                                    userAgent = request.get_header_value("User-Agent");
                                }
                                response.status = status;
                                response.set_content(body, "application/geo+json");
                            });
    }

    HttpClient http;
    std::atomic<int> requests{0};
    std::mutex mutex;
    std::string point;
    std::string userAgent;
    int status = 200;
    std::string body = alertsReply({alertFeature("Wind Advisory", "Moderate")});
    testing::LoopbackHttpServer server;
    NwsWeatherAlerts alerts{http, server.url("/")};
};

TEST_F(NwsWeatherAlertsTest, AsksForThePointNamingTheProgram) {
    auto found = alerts.alerts(47.60621, -122.33207, {});
    ASSERT_TRUE(found) << found.error().message;
    ASSERT_EQ(found->size(), 1u);
    EXPECT_EQ(found->front().summary, "Wind Advisory");
    std::lock_guard lock(mutex);
    EXPECT_EQ(point, "47.6062,-122.3321");
    EXPECT_NE(userAgent.find("Korvane"), std::string::npos) << userAgent;
}

TEST_F(NwsWeatherAlertsTest, PlacesOutsideTheServicesAreaAreNeverSent) {
    for (const auto& [latitude, longitude] :
         {std::pair{38.72, -9.14}, std::pair{-33.87, 151.21}, std::pair{10.0, -70.0},
          std::pair{75.0, -100.0}, std::pair{std::nan(""), -122.0}}) {
        auto found = alerts.alerts(latitude, longitude, {});
        ASSERT_TRUE(found);
        EXPECT_TRUE(found->empty());
    }
    EXPECT_EQ(requests.load(), 0);
    EXPECT_TRUE(NwsWeatherAlerts::covers(18.47, -66.1)) << "Puerto Rico";
    EXPECT_TRUE(NwsWeatherAlerts::covers(61.22, -149.9)) << "Anchorage";
    EXPECT_TRUE(NwsWeatherAlerts::covers(21.31, -157.86)) << "Honolulu";
}

TEST_F(NwsWeatherAlertsTest, APointWithoutAnOfficeHasNoAlertsOtherStatusesFailNamingNothing) {
    status = 404;
    auto none = alerts.alerts(47.6, -122.3, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
    status = 503;
    auto failed = alerts.alerts(47.6, -122.3, {});
    ASSERT_FALSE(failed);
    for (const char* secret : {"127.0.0.1", "47.6", "-122.3", "alerts/active"})
        EXPECT_EQ(failed.error().message.find(secret), std::string::npos) << failed.error().message;
}

TEST_F(NwsWeatherAlertsTest, AReadingIsCompletedWithTheAlertsAndKeptWhenTheyFail) {
    testing::WeatherProviderSim forecast;
    const WeatherProviderWithAlerts provider(forecast, alerts);

    auto seattle = provider.weather(47.6, -122.3, {}, {}, {});
    ASSERT_TRUE(seattle);
    ASSERT_TRUE(seattle->alerts);
    ASSERT_EQ(seattle->alerts->size(), 1u);
    EXPECT_EQ(seattle->alerts->front().source, "NWS Seattle WA");

    auto lisbon = provider.weather(38.72, -9.14, {}, {}, {});
    ASSERT_TRUE(lisbon);
    EXPECT_FALSE(lisbon->alerts) << "a place the alerts service has no data for";
    EXPECT_EQ(requests.load(), 1);

    body = "<html>Bad Gateway</html>";
    auto unread = provider.weather(47.6, -122.3, {}, {}, {});
    ASSERT_TRUE(unread) << "the reading stands without its alerts";
    EXPECT_FALSE(unread->alerts);

    WeatherProviderAnswer own = *seattle;
    own.alerts = std::vector<WeatherProviderAlert>{};
    forecast.answerWith(own);
    auto kept = provider.weather(47.6, -122.3, {}, {}, {});
    ASSERT_TRUE(kept && kept->alerts);
    EXPECT_TRUE(kept->alerts->empty()) << "the weather service's own alerts are kept";
    EXPECT_EQ(requests.load(), 2);

    forecast.answerWith(fail(WeatherProviderError{.description = "down"}));
    EXPECT_FALSE(provider.weather(47.6, -122.3, {}, {}, {}));
    EXPECT_EQ(requests.load(), 2) << "no alerts are asked for a reading that failed";
}

}  // namespace
}  // namespace korvane
