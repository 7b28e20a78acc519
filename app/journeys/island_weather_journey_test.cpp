// A fixed town's weather as a user meets it: the settings name Lisbon as the town and a stand-in
// of the weather service on loopback as the service; the Weather card on the island's Home page
// asks it once and shows the conditions, the town and the day's high and low. After a restart,
// with the service now failing every request, the card shows the same reading at once, from the
// settings store, without asking again.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/observed_process.h"
#include "app/journeys/testing/journey_desktop.h"
#include "core/testing/loopback_http_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// The service's reply for now: partly cloudy, the present hour and the next two, and today.
std::string partlyCloudyReply() {
    const auto now = std::chrono::system_clock::now();
    const std::int64_t hour =
        std::chrono::duration_cast<std::chrono::hours>(now.time_since_epoch()).count() * 3600;
    const std::int64_t midnight = hour - hour % 86400;
    return json{
        {"timezone", "Europe/Lisbon"},
        {"current",
         {{"temperature_2m", 23.4},
          {"apparent_temperature", 24.0},
          {"relative_humidity_2m", 58},
          {"dew_point_2m", 14.2},
          {"uv_index", 6.1},
          {"wind_speed_10m", 17.3},
          {"wind_gusts_10m", 31.0},
          {"wind_direction_10m", 315},
          {"weather_code", 2},
          {"is_day", 1}}},
        {"hourly",
         {{"time", {hour, hour + 3600, hour + 7200}},
          {"temperature_2m", {23.0, 24.5, 25.1}},
          {"weather_code", {2, 2, 1}},
          {"precipitation_probability", {10, 5, 0}},
          {"precipitation", {0.0, 0.0, 0.0}},
          {"snowfall", {0.0, 0.0, 0.0}},
          {"uv_index", {6.1, 6.4, 5.2}},
          {"is_day", {1, 1, 1}}}},
        {"daily",
         {{"time", {midnight}},
          {"weather_code", {2}},
          {"temperature_2m_max", {27.0}},
          {"temperature_2m_min", {16.0}},
          {"precipitation_probability_max", {10}},
          {"sunrise", {midnight + 25000}},
          {"sunset", {midnight + 70000}},
          {"uv_index_max", {6.4}}}},
    }
        .dump();
}

class IslandWeatherJourney : public Journey {
protected:
    IslandWeatherJourney() {
        service.server().Get(
            "/v1/forecast", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(mutex);
                ++requests;
                note("the weather service is asked for " + request.get_param_value("latitude") +
                     ", " + request.get_param_value("longitude"));
                if (failing) {
                    response.status = 503;
                    return;
                }
                response.set_content(partlyCloudyReply(), "application/json");
            });
    }

    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        // The town is kept as the bytes of its JSON form, which the settings file writes in
        // base64: {"name":"Lisbon","latitude":38.72,"longitude":-9.14,
        // "timeZoneIdentifier":"Europe/Lisbon"}.
        const json stored{
            {"islandWeatherServiceAddress", service.url("")},
            {"islandWeatherPlace",
             {{"$data",
               "eyJuYW1lIjoiTGlzYm9uIiwibGF0aXR1ZGUiOjM4LjcyLCJsb25naXR1ZGUiOi05LjE0LCJ0aW1lWm9u"
               "ZUlkZW50aWZpZXIiOiJFdXJvcGUvTGlzYm9uIn0="}}},
        };
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
    }

    int requestsSoFar() {
        std::lock_guard lock(mutex);
        return requests;
    }

    std::mutex mutex;
    int requests = 0;
    bool failing = false;
    testing::LoopbackHttpServer service;
};

TEST_F(IslandWeatherJourney, AFixedTownsWeatherShowsOnHomeAndSurvivesARestart) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForText("Partly Cloudy")) << "the Weather card did not show the conditions";
    ASSERT_TRUE(waitForText("Lisbon"));
    EXPECT_EQ(requestsSoFar(), 1) << "one request for the whole reading";
    note("the Weather card shows Lisbon, partly cloudy, from the weather service");
    ASSERT_TRUE(alive("the weather reading"));

    ASSERT_TRUE(restartProgram(0s, [&] {
        std::lock_guard lock(mutex);
        failing = true;
    }));
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(waitForText("Partly Cloudy")) << "the reading did not survive the restart";
    ASSERT_TRUE(waitForText("Lisbon"));
    EXPECT_EQ(requestsSoFar(), 1) << "a reading minutes old is not asked for again";
    note("after a restart the card shows the stored reading without asking again");
    finish();
}

TEST_F(IslandWeatherJourney, TheWeatherPageShowsTheTownsReadingItsHoursAndItsDays) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather")) << "the band offers the Weather page";
    ASSERT_TRUE(waitForText("Updated just now")) << "the now card did not show the reading";
    ASSERT_TRUE(waitForText("Lisbon"));
    ASSERT_TRUE(waitForText("Partly Cloudy"));
    ASSERT_TRUE(waitForText("Hourly Forecast")) << "the forecast card's headline";
    ASSERT_TRUE(waitForText("Wind 17 km/h from NW, gusts up to 31 km/h") ||
                waitForText("Wind 11 mph from NW, gusts up to 19 mph"))
        << "the details grid tells the wind and its gusts";
    note("the Weather page shows Lisbon's reading, its details, its hours and its days");
    EXPECT_EQ(requestsSoFar(), 1) << "the page's refresh is content with the fresh reading";
    ASSERT_TRUE(alive("the weather page"));
    finish();
}

// The weather of the current location: the user allowed it before, a stand-in of GeoClue on the
// program's system bus gives Porto's coordinate, and a stand-in of the place-name service on
// loopback names it.
class CurrentLocationWeatherJourney : public Journey {
protected:
    CurrentLocationWeatherJourney() {
        service.server().Get("/v1/forecast", [this](const httplib::Request& request,
                                                    httplib::Response& response) {
            std::lock_guard lock(mutex);
            asked = request.get_param_value("latitude") + ", " + request.get_param_value("longitude");
            response.set_content(partlyCloudyReply(), "application/json");
        });
        service.server().Get("/reverse", [](const httplib::Request&, httplib::Response& response) {
            response.set_content(R"({"name":"Ribeira","address":{"city":"Porto"}})",
                                 "application/json");
        });
    }

    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        const json stored{
            {"islandWeatherServiceAddress", service.url("")},
            {"islandWeatherPlaceNamesAddress", service.url("")},
            {"islandWeatherLocationAllowed", true},
        };
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
    }
    std::vector<std::string> programVariables() const override {
        return {systemBusOnSessionBus()};
    }

    std::unique_ptr<ObservedProcess> startLocationService() {
        const auto serviceHome = home() / "geoclue";
        std::filesystem::create_directories(serviceHome);
        auto environment = desktop().environmentFor(serviceHome);
        environment.push_back(systemBusOnSessionBus());
        auto daemon = std::make_unique<ObservedProcess>(
            KORVANE_GEOCLUE_DAEMON, environment, std::vector<std::string>{"41.15", "-8.61"});
        if (daemon->pid() <= 0 || !daemon->waitForLine("ready", 20s))
            return nullptr;
        return daemon;
    }

    std::mutex mutex;
    std::string asked;
    testing::LoopbackHttpServer service;
};

TEST_F(CurrentLocationWeatherJourney, TheWeatherPageShowsTheCurrentLocationNamedByItsTown) {
    const auto geoclue = startLocationService();
    ASSERT_TRUE(geoclue) << "the GeoClue stand-in did not start";
    note("GeoClue's stand-in gives Porto's coordinate");
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(geoclue->waitForLine("started", 20s).has_value()) << "the program asked GeoClue for no fix";
    ASSERT_TRUE(waitForText("Porto")) << "the current location was not named";
    ASSERT_TRUE(waitForText("Partly Cloudy"));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked, "41.1500, -8.6100") << "the weather is asked for the fix's coordinate";
    }
    note("the Weather page shows Porto's weather, found through GeoClue and named by its town");
    ASSERT_TRUE(alive("the current location's weather"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
