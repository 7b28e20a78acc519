// A fixed town's weather as a user meets it: the settings name Lisbon as the town and a stand-in
// of the weather service on loopback as the service; the Weather card on the island's Home page
// asks it once and shows the conditions, the town, the day's high and low and where the data
// comes from, whose link opens the service's terms in the desktop's opener. After a restart,
// with the service now failing every request, the card shows the same reading at once, from the
// settings store, without asking again. The current location found through a stand-in of GeoClue
// and named by its town; GeoClue refusing the program, whose privacy settings open in the desktop's
// settings application (a stand-in); "Use My Location" on the empty page of a
// user who never answered, with GeoClue and on a desktop without a system bus; and a failed fetch
// that Try Again mends, whose reading brings the alert in force with its chip and the band button's
// dot; "Choose a Town…", which opens the settings with the keyboard in their Town field, and a town
// typed there.

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/journeys/testing/accessible_reader.h"
#include "app/journeys/testing/journey.h"
#include "app/journeys/testing/journey_desktop.h"
#include "app/journeys/testing/keyboard_walk.h"
#include "app/journeys/testing/observed_process.h"
#include "app/journeys/testing/settings_application_stand_in.h"
#include "core/testing/loopback_http_server.h"

namespace korvane::journeys {
namespace {

using namespace std::chrono_literals;
using nlohmann::json;

// Whether a screen pixel is `rgb`, each channel within 40.
bool nearDotColour(std::uint32_t pixel, std::uint32_t rgb) {
    for (int shift : {0, 8, 16}) {
        const int a = static_cast<int>((pixel >> shift) & 0xff);
        const int b = static_cast<int>((rgb >> shift) & 0xff);
        if (std::abs(a - b) > 40)
            return false;
    }
    return true;
}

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
        // The desktop's URL opener: a stand-in first on the program's PATH that writes down each
        // address it is given.
        std::filesystem::create_directories(openerFolder());
        const std::filesystem::path opener = openerFolder() / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$@\" >> '" << opened().string()
                              << "'\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    std::vector<std::string> programVariables() const override {
        const char* path = std::getenv("PATH");
        return {"PATH=" + openerFolder().string() + ":" + (path ? path : "/usr/bin:/bin")};
    }
    std::filesystem::path openerFolder() const { return home() / "opener"; }
    std::filesystem::path opened() const { return home() / "opened.txt"; }
    std::string openedText() const {
        std::ifstream in(opened());
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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
    // The card names where its data comes from; the name's link opens the service's terms.
    ASSERT_TRUE(clickNamed("Weather Data Attribution"));
    EXPECT_TRUE(waitFor([&] { return openedText() == "https://open-meteo.com/en/terms\n"; },
                        "the desktop's opener is given the weather service's terms"))
        << openedText();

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
    // The next hours read as the Timer's and the Reminders' times do in the program's locale
    // ("3 PM: Partly Cloudy"), not as "15: Partly Cloudy".
    EXPECT_TRUE(waitForText("M: Partly Cloudy")) << "the hours are not in the program's clock";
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
        service.server().Get("/v1/forecast",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard lock(mutex);
                                 asked = request.get_param_value("latitude") + ", " +
                                         request.get_param_value("longitude");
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
            {"islandWeatherLocationAllowed", allowed},
        };
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
        path_ = installSettingsApplicationStandIn(settingsFolder());
    }
    std::vector<std::string> programVariables() const override {
        return {systemBusOnSessionBus(), path_};
    }
    // Where the desktop's settings application (the journey's stand-in) writes down its pages.
    std::filesystem::path settingsFolder() const { return home() / "settings-application"; }

    // With `refuse`, GeoClue turns the program away as for one the user did not allow.
    std::unique_ptr<ObservedProcess> startLocationService(bool refuse = false) {
        const auto serviceHome = home() / "geoclue";
        std::filesystem::create_directories(serviceHome);
        auto environment = desktop().environmentFor(serviceHome);
        environment.push_back(systemBusOnSessionBus());
        std::vector<std::string> arguments{"41.15", "-8.61"};
        if (refuse)
            arguments.emplace_back("refuse");
        auto daemon =
            std::make_unique<ObservedProcess>(KORVANE_GEOCLUE_DAEMON, environment, arguments);
        if (daemon->pid() <= 0 || !daemon->waitForLine("ready", korvane::testing::kEventDeadline))
            return nullptr;
        return daemon;
    }

    // The user's answer to "Use My Location" from an earlier run.
    bool allowed = true;
    std::string path_;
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
    ASSERT_TRUE(geoclue->waitForLine("started", korvane::testing::kEventDeadline).has_value())
        << "the program asked GeoClue for no fix";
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

TEST_F(CurrentLocationWeatherJourney, GeoClueRefusingTheProgramSaysLocationIsOff) {
    const auto geoclue = startLocationService(true);
    ASSERT_TRUE(geoclue) << "the GeoClue stand-in did not start";
    note(
        "GeoClue's stand-in refuses the program, as its agent does for one the user did not allow");
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Location is off for Korvane."))
        << "the empty state did not say the location is refused";
    ASSERT_TRUE(waitForShownNamed("Open Privacy Settings\u2026"));
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked, "") << "no weather is asked for without a place";
    }
    note("the Weather page says the location is off and offers the privacy settings");
    ASSERT_TRUE(clickNamed("Open Privacy Settings\u2026"));
    EXPECT_TRUE(waitFor(
        [&] {
            return settingsPagesAsked(settingsFolder()) == std::vector<std::string>{"location"};
        },
        "the settings application was started at its location page"));
    ASSERT_TRUE(alive("the refused location"));
    finish();
}

// The same desktop before the user ever answered: the weather asks nothing of GeoClue until the
// user chooses "Use My Location".
class UndecidedLocationWeatherJourney : public CurrentLocationWeatherJourney {
protected:
    UndecidedLocationWeatherJourney() { allowed = false; }
};

TEST_F(UndecidedLocationWeatherJourney, UseMyLocationOnTheEmptyPageBringsTheLocationsWeather) {
    const auto geoclue = startLocationService();
    ASSERT_TRUE(geoclue) << "the GeoClue stand-in did not start";
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Allow Korvane to use your location, or type a town in Settings."))
        << "the empty state did not ask for the location";
    note("the Weather page asks for the location and offers Use My Location");
    ASSERT_TRUE(clickNamed("Use My Location"));
    ASSERT_TRUE(geoclue->waitForLine("started", korvane::testing::kEventDeadline).has_value())
        << "Use My Location did not ask GeoClue for a fix";
    ASSERT_TRUE(waitForText("Porto")) << "the current location was not named";
    ASSERT_TRUE(waitForText("Partly Cloudy"));
    note("after Use My Location the page shows Porto's weather");
    ASSERT_TRUE(alive("the location allowed from the page"));
    finish();
}

// The same user on a desktop without a system bus, where no location service can answer: "Use My
// Location" says at once that the location is off, rather than waiting on a fix that never comes.
class NoSystemBusWeatherJourney : public UndecidedLocationWeatherJourney {
protected:
    std::vector<std::string> programVariables() const override {
        return {"DBUS_SYSTEM_BUS_ADDRESS=unix:path=" + (home() / "no-system-bus").string()};
    }
};

TEST_F(NoSystemBusWeatherJourney, UseMyLocationSaysAtOnceThatTheLocationIsOff) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Allow Korvane to use your location, or type a town in Settings."));
    ASSERT_TRUE(clickNamed("Use My Location"));
    ASSERT_TRUE(waitForText("Location is off for Korvane."))
        << "the page waited on a location service that cannot answer";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked, "") << "no weather is asked for without a place";
    }
    note("without a system bus the Weather page says the location is off");
    ASSERT_TRUE(alive("no location service"));
    finish();
}

// A user who never answered and has no GeoClue chooses a town instead: "Choose a Town…" on the
// empty page opens the Island pane's Weather page with the keyboard in its Town field, where
// Lisbon typed is found by a stand-in of the place search service on loopback, and the island's
// Weather page then shows Lisbon's reading, its headline, its hours and its days.
class TypedTownWeatherJourney : public Journey {
protected:
    TypedTownWeatherJourney() {
        service.server().Get(
            "/v1/search", [this](const httplib::Request& request, httplib::Response& response) {
                std::lock_guard lock(mutex);
                searched = request.get_param_value("name");
                const json lisbon{{"name", "Lisbon"},
                                  {"latitude", 38.72},
                                  {"longitude", -9.14},
                                  {"timezone", "Europe/Lisbon"}};
                response.set_content(json{{"results", {lisbon}}}.dump(), "application/json");
            });
        service.server().Get("/v1/forecast",
                             [this](const httplib::Request& request, httplib::Response& response) {
                                 std::lock_guard lock(mutex);
                                 asked = request.get_param_value("latitude") + ", " +
                                         request.get_param_value("longitude");
                                 response.set_content(partlyCloudyReply(), "application/json");
                             });
    }

    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        const json stored{
            {"islandWeatherServiceAddress", service.url("")},
            {"islandWeatherPlacesAddress", service.url("")},
            {"islandWeatherLocationAllowed", false},
        };
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
    }

    std::mutex mutex;
    std::string searched;
    std::string asked;
    testing::LoopbackHttpServer service;
};

TEST_F(TypedTownWeatherJourney, ChooseATownOpensTheTownFieldAndTheTypedTownsWeatherShows) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Allow Korvane to use your location, or type a town in Settings."));
    ASSERT_TRUE(clickNamed("Choose a Town\u2026"));
    std::optional<ShownWindow> settingsWindow;
    ASSERT_TRUE(
        waitFor([&] { return (settingsWindow = windowTitled("Korvane Settings")).has_value(); },
                "Choose a Town\u2026 opens the settings window"));
    ASSERT_TRUE(waitForShownNamed("Town")) << "the settings open on the Weather page's Town field";
    ASSERT_TRUE(KeyboardWalk(*this).heard({"text", "Town"}))
        << "the Town field the settings were opened for does not have the keyboard";
    note("Choose a Town\u2026 opens the Island pane's Weather page with the keyboard in Town");
    input().type("Lisbon\n");
    ASSERT_TRUE(waitForText("Pinned to a town")) << "the typed town was not pinned";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(searched, "Lisbon") << "the place service is asked for the typed text";
    }
    note("Lisbon typed into the Town field is found and pinned");
    // Closed as through the task bar, so that what shows next is the island's alone.
    view().closeWindow(settingsWindow->id);
    ASSERT_TRUE(waitFor([&] { return !windowTitled("Korvane Settings").has_value(); },
                        "the settings window closes"));

    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Updated just now")) << "the now card did not show the reading";
    ASSERT_TRUE(waitForText("Lisbon"));
    ASSERT_TRUE(waitForText("Hourly Forecast")) << "the forecast card's headline";
    ASSERT_TRUE(waitForText("Now: Partly Cloudy")) << "the hourly strip's first hour";
    ASSERT_TRUE(waitForText("Today: Partly Cloudy")) << "the days' first day";
    {
        std::lock_guard lock(mutex);
        EXPECT_EQ(asked, "38.7200, -9.1400") << "the weather is asked for the town's coordinate";
    }
    note("the Weather page shows Lisbon's reading, headline, hours and days");
    ASSERT_TRUE(alive("the typed town's weather"));
    finish();
}

// A fixed town in the United States whose weather service fails at first: the empty page offers
// Try Again, and once the service answers, the reading comes with the alert in force there, whose
// chip heads the forecast and whose dot marks the band's Weather button in the alert's colour.
class AlertedTownWeatherJourney : public Journey {
protected:
    AlertedTownWeatherJourney() {
        service.server().Get("/v1/forecast",
                             [this](const httplib::Request&, httplib::Response& response) {
                                 std::lock_guard lock(mutex);
                                 if (failing) {
                                     response.status = 503;
                                     return;
                                 }
                                 response.set_content(partlyCloudyReply(), "application/json");
                             });
        service.server().Get(
            "/alerts/active", [this](const httplib::Request& request, httplib::Response& response) {
                note("the alerts service is asked for " + request.get_param_value("point"));
                const json alert{{"properties",
                                  {{"@id", "https://api.weather.gov/alerts/urn:oid:journey"},
                                   {"event", "High Wind Warning"},
                                   {"senderName", "NWS Seattle WA"},
                                   {"areaDesc", "Seattle and Vicinity"},
                                   {"severity", "Severe"},
                                   {"status", "Actual"},
                                   {"messageType", "Alert"}}}};
                response.set_content(json{{"features", {alert}}}.dump(), "application/geo+json");
            });
    }

    void prepareHome() override {
        const auto settings = home() / ".config/Korvane";
        std::filesystem::create_directories(settings);
        // {"name":"Seattle","latitude":47.61,"longitude":-122.33,
        // "timeZoneIdentifier":"America/Los_Angeles"} as the settings file keeps its bytes.
        const json stored{
            {"islandWeatherServiceAddress", service.url("")},
            {"islandWeatherAlertsAddress", service.url("")},
            {"islandWeatherPlace",
             {{"$data",
               "eyJuYW1lIjoiU2VhdHRsZSIsImxhdGl0dWRlIjo0Ny42MSwibG9uZ2l0dWRlIjotMTIyLjMzLCJ0aW1l"
               "Wm9uZUlkZW50aWZpZXIiOiJBbWVyaWNhL0xvc19BbmdlbGVzIn0="}}},
        };
        std::ofstream(settings / "app.korvane.Korvane.json") << stored.dump();
    }

    // The pixels of `rgb` on the band's Weather button (of the objects named "Weather", the page
    // is larger); none while it does not show.
    int pixelsOnTheWeatherButton(std::uint32_t rgb) {
        for (const ShownObject& object : accessibleObjectsNamed("Korvane", {"Weather"})) {
            if (object.name != "Weather" || object.frame.width > 64 || object.frame.height > 64 ||
                object.frame.width <= 0)
                continue;
            int matching = 0;
            for (const std::uint32_t pixel : view().capture(object.frame).pixels)
                matching += nearDotColour(pixel, rgb) ? 1 : 0;
            return matching;
        }
        return 0;
    }
    // Its dot is 7 points across inside a dark ring.
    bool waitForDotOnTheWeatherButton(std::uint32_t rgb) {
        return waitFor([&] { return pixelsOnTheWeatherButton(rgb) >= 6; },
                       "the Weather button's dot shows");
    }

    std::mutex mutex;
    bool failing = true;
    testing::LoopbackHttpServer service;
};

TEST_F(AlertedTownWeatherJourney, TryAgainBringsTheReadingWithItsAlertChipAndTheButtonsDot) {
    ASSERT_TRUE(hoverIslandOpen());
    ASSERT_TRUE(clickNamed("Weather"));
    ASSERT_TRUE(waitForText("Couldn't get the weather.")) << "the failed fetch was not told";
    note("the weather service fails: the Weather page says so and offers Try Again");
    EXPECT_EQ(pixelsOnTheWeatherButton(0xd03b3b), 0) << "a dot without a reading";
    {
        std::lock_guard lock(mutex);
        failing = false;
    }
    ASSERT_TRUE(clickNamed("Try Again"));
    ASSERT_TRUE(waitForText("Seattle")) << "Try Again did not bring the reading";
    ASSERT_TRUE(waitForText("High Wind Warning")) << "the alert's chip heads the forecast";
    ASSERT_TRUE(waitForDotOnTheWeatherButton(0xd03b3b))
        << "the band's Weather button shows no dot in the severe alert's colour";
    note("the reading shows with its alert, and the Weather button carries the alert's red dot");
    ASSERT_TRUE(alive("the alerted town's weather"));
    finish();
}

}  // namespace
}  // namespace korvane::journeys
