// The GeoClue adapter against a stand-in of the service on a private bus: one client session per
// request at a town's accuracy under the program's desktop entry, the location read and the
// session stopped, a refusal, and a bus without the service.

#include "platform/linux/dbus/location_source_geoclue.h"

#include <gtest/gtest.h>

#include "platform/testing/bus/geoclue_stand_in.h"
#include "platform/testing/gui_application.h"
#include "platform/testing/private_session_bus.h"

namespace korvane::platform {
namespace {

struct Heard {
    std::vector<std::vector<LocationReading>> located;
    std::vector<std::string> failed;
    int accessChanges = 0;

    LocationSource::Reports reports() {
        return {.located = [this](std::vector<LocationReading> got) { located.push_back(got); },
                .failed = [this](std::string text) { failed.push_back(text); },
                .accessChanged = [this] { ++accessChanges; }};
    }
};

TEST(LocationSourceGeoclueTest, ARequestIsOneSessionAtATownsAccuracyThatEndsWithTheLocation) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    testing::GeoclueStandIn service(bus.address());
    ASSERT_TRUE(service.ready());
    service.latitude = 41.15;
    service.longitude = -8.61;
    service.timestampSeconds = 1'790'000'000;
    LocationSourceGeoclue source({.systemBusAddress = bus.address()});
    Heard heard;
    source.setReports(heard.reports());
    source.requestLocation();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !heard.located.empty(); }));
    ASSERT_EQ(heard.located.front().size(), 1u);
    const LocationReading reading = heard.located.front().front();
    EXPECT_EQ(reading.latitude, 41.15);
    EXPECT_EQ(reading.longitude, -8.61);
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(reading.timestamp.time_since_epoch())
                  .count(),
              1'790'000'000);
    EXPECT_EQ(source.lastLocation(), reading);
    EXPECT_EQ(service.desktopId, "korvane");
    EXPECT_EQ(service.accuracy, 4u);
    ASSERT_TRUE(testing::processEventsUntil([&] { return service.stops == 1; }));

    // The next request reuses the client.
    source.requestLocation();
    ASSERT_TRUE(testing::processEventsUntil([&] { return heard.located.size() == 2; }));
    EXPECT_EQ(service.clients, 1);
    EXPECT_EQ(service.starts, 2);
    EXPECT_EQ(source.access(), LocationSource::Access::available);
    EXPECT_TRUE(heard.failed.empty());
}

TEST(LocationSourceGeoclueTest, ARefusalDeniesTheProgramAndFailsTheRequest) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    testing::GeoclueStandIn service(bus.address());
    ASSERT_TRUE(service.ready());
    service.refuse = true;
    LocationSourceGeoclue source({.systemBusAddress = bus.address()});
    Heard heard;
    source.setReports(heard.reports());
    source.requestLocation();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !heard.failed.empty(); }));
    EXPECT_EQ(heard.failed.front(), "The user refused the location.");
    EXPECT_EQ(source.access(), LocationSource::Access::denied);
    EXPECT_GE(heard.accessChanges, 1);
    EXPECT_TRUE(heard.located.empty());
}

TEST(LocationSourceGeoclueTest, ABusWithoutTheServiceHasNoLocationService) {
    testing::coreApplication();
    testing::PrivateSessionBus bus;
    ASSERT_FALSE(bus.address().empty());
    LocationSourceGeoclue source({.systemBusAddress = bus.address()});
    Heard heard;
    source.setReports(heard.reports());
    ASSERT_TRUE(testing::processEventsUntil(
        [&] { return source.access() == LocationSource::Access::absent; }));
    EXPECT_EQ(heard.accessChanges, 1);
    source.requestLocation();
    ASSERT_TRUE(testing::processEventsUntil([&] { return !heard.failed.empty(); }));
    EXPECT_TRUE(heard.located.empty());
}

}  // namespace
}  // namespace korvane::platform
