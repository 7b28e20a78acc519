#include "app/settings_window/island/weather/island_weather_settings_page.h"

#include <gtest/gtest.h>

#include "app/settings_window/island/testing/island_settings_rig.h"
#include "core/scheduling/manual_scheduler.h"
#include "tools/weather/testing/location_access_sim.h"
#include "tools/weather/testing/weather_provider_sim.h"
#include "tools/weather/weather_store.h"

namespace korvane {
namespace {

using testing::rowOf;

// The Weather page over a store whose town look-ups wait until the test answers them.
struct WeatherPageRig {
    WeatherPageRig() {
        auto owned = std::make_unique<testing::LocationAccessSim>();
        location = owned.get();
        location->towns["Paris"] = WeatherPlace{"Paris", 48.86, 2.35, "Europe/Paris"};
        location->towns["lyon"] = WeatherPlace{"Lyon", 45.76, 4.83, "Europe/Paris"};
        store = std::make_unique<WeatherStore>(
            rig.settings, rig.harness.mainQueue,
            WeatherStoreEnvironment{
                .provider = &provider, .work = &work, .location = std::move(owned)});
        rig.services.weather = store.get();
        auto page = std::make_unique<IslandWeatherSettingsPage>(rig.services);
        weatherPage = page.get();
        host = std::make_unique<SettingsFormHost>(std::move(page));
    }

    testing::IslandSettingsRig rig;
    testing::WeatherProviderSim provider;
    ManualExecutor work;
    testing::LocationAccessSim* location = nullptr;
    std::unique_ptr<WeatherStore> store;
    IslandWeatherSettingsPage* weatherPage = nullptr;
    std::unique_ptr<SettingsFormHost> host;
};

TEST(IslandWeatherSettingsPageTest, ATypedTownIsTrimmedPinnedAndShownByItsFoundName) {
    WeatherPageRig page;
    page.host->commit("town", "  lyon \n");
    EXPECT_EQ(page.rig.settings.islandWeatherPlace.get()->name, "Lyon");
    EXPECT_EQ(rowOf(*page.host, "town").text, "Lyon");
    EXPECT_EQ(rowOf(*page.host, "town").button, "Use My Location");
    EXPECT_EQ(rowOf(*page.host, "location").text, "Pinned to a town");

    // The pinned name again looks nothing up.
    page.location->holdGeocodes = true;
    page.host->commit("town", " Lyon ");
    EXPECT_TRUE(page.location->waitingGeocodes.empty());

    // A town that is not found keeps the pin and says so until the next commit.
    page.location->holdGeocodes = false;
    page.host->commit("town", "Atlantis");
    EXPECT_EQ(page.rig.settings.islandWeatherPlace.get()->name, "Lyon");
    EXPECT_EQ(page.host->sections().front().alert, "Couldn't find that place.");
    EXPECT_EQ(rowOf(*page.host, "town").text, "Atlantis");

    // Emptying the field follows this computer again, asking nothing.
    page.host->commit("town", "");
    EXPECT_FALSE(page.rig.settings.islandWeatherPlace.get());
    EXPECT_EQ(page.host->sections().front().alert, "");
    EXPECT_EQ(page.location->accessRequests, 0);
    EXPECT_EQ(rowOf(*page.host, "town").button, "");
    // The empty field says so in the words the island's pages use ("Not on this computer").
    EXPECT_EQ(rowOf(*page.host, "town").placeholder, "Follow this computer");
}

TEST(IslandWeatherSettingsPageTest, OnlyTheNewestCommitPinsAndShowsItsTown) {
    WeatherPageRig page;
    page.location->holdGeocodes = true;
    page.host->commit("town", "Paris");
    page.host->commit("town", "lyon");
    ASSERT_EQ(page.location->waitingGeocodes.size(), 2u);
    page.location->waitingGeocodes[1]();
    page.location->waitingGeocodes[0]();
    EXPECT_EQ(page.rig.settings.islandWeatherPlace.get()->name, "Lyon");
    EXPECT_EQ(rowOf(*page.host, "town").text, "Lyon");
    EXPECT_EQ(page.host->sections().front().alert, "");
}

TEST(IslandWeatherSettingsPageTest, ALookUpEndingAfterThePageClosedTouchesNoPage) {
    WeatherPageRig page;
    page.location->holdGeocodes = true;
    page.host->commit("town", "Paris");
    page.host.reset();
    page.location->waitingGeocodes[0]();
    // The store still pins what was asked; no page is left to show it.
    EXPECT_EQ(page.rig.settings.islandWeatherPlace.get()->name, "Paris");
}

TEST(IslandWeatherSettingsPageTest, TheLocationRowFollowsThePermissionAndGreysWithTheSwitch) {
    WeatherPageRig page;
    using Authorization = LocationAccess::Authorization;
    EXPECT_EQ(rowOf(*page.host, "location").button, "Use My Location");
    page.host->press("location");
    EXPECT_EQ(page.location->accessRequests, 1);
    page.store->authorizationDidChange(Authorization::denied);
    EXPECT_TRUE(rowOf(*page.host, "location").attention);
    page.store->authorizationDidChange(Authorization::granted);
    EXPECT_EQ(rowOf(*page.host, "location").text, "Allowed");
    page.host->toggle("weather", false);
    EXPECT_FALSE(rowOf(*page.host, "location").enabled);
    EXPECT_FALSE(rowOf(*page.host, "town").enabled);
    // The attribution is plain text with its address.
    EXPECT_EQ(rowOf(*page.host, "attribution").text, "Weather data provided by Open-Meteo.");
    EXPECT_FALSE(rowOf(*page.host, "attribution").detail.empty());
}

}  // namespace
}  // namespace korvane
