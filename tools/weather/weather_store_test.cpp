// The weather store over a weather service and a location service of the test's own: what it
// restores at its start, when a refresh fetches and for which place, how the current location is
// named, what a failed or slow step leaves, the legal page, the permission's changes, and the
// reading kept in the settings store across a restart.

#include "tools/weather/weather_store.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/testing/log_capture.h"
#include "settings/testing/settings_fixture.h"
#include "tools/weather/testing/location_access_sim.h"
#include "tools/weather/testing/weather_provider_sim.h"
#include "tools/weather/testing/weather_readings.h"
#include "tools/weather/weather_store_cache.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Authorization = LocationAccess::Authorization;
using Fix = testing::LocationAccessSim::Fix;

// A degree of latitude, in metres, on the sphere the store measures with.
constexpr double kMetresPerDegree = 6'371'008.8 * 3.14159265358979323846 / 180;

class WeatherStoreTest : public ::testing::Test {
protected:
    WeatherStore& store() {
        if (!store_)
            store_ = std::make_unique<WeatherStore>(
                settings, queue(),
                WeatherStoreEnvironment{
                    .provider = &service, .work = &work, .location = std::move(newLocation_)});
        return *store_;
    }
    ManualScheduler& queue() { return harness.mainQueue; }
    WallTime now() { return queue().now(); }

    // Runs the service's worker and the main queue until neither has anything left.
    void settle() {
        while (work.runAll() + queue().runPending() > 0) {
        }
    }
    void storeCache(const WeatherStoreCache& cache) {
        settings.defaults().set(WeatherStoreCache::kKey, *encodeWeatherStoreCache(cache));
    }
    std::optional<WeatherStoreCache> storedCache() {
        const auto data = settings.defaults().dataFor(WeatherStoreCache::kKey);
        if (!data)
            return std::nullopt;
        auto cache = decodeWeatherStoreCache(*data);
        return cache ? std::optional(*cache) : std::nullopt;
    }
    void answerSunny() { service.answerWith(testing::sunnyWeatherAnswer(now())); }
    WeatherSnapshot readingAged(std::chrono::seconds age) {
        return testing::fullWeatherReading(now() - age);
    }

    testing::SettingsHarness harness;
    AppSettings& settings = harness.load();
    testing::WeatherProviderSim service;
    ManualExecutor work;
    std::unique_ptr<testing::LocationAccessSim> newLocation_ =
        std::make_unique<testing::LocationAccessSim>();
    testing::LocationAccessSim& location = *newLocation_;
    const WeatherPlace lisbon{"Lisbon", 38.72, -9.14, "Europe/Lisbon"};
    std::unique_ptr<WeatherStore> store_;
};

TEST_F(WeatherStoreTest, RestoresTheCachedReadingReadyWhileItIsUnderSixHoursOld) {
    const WeatherPlace named{"Alfama", 38.71, -9.13, std::nullopt};
    for (const auto& [age, restored] :
         {std::pair{21599s, WeatherStatus::ready}, std::pair{21600s, WeatherStatus::idle}}) {
        storeCache({readingAged(age), named});
        WeatherStore restarted(settings, queue());
        EXPECT_EQ(restarted.status.get(), restored) << age.count();
        EXPECT_EQ(restarted.snapshot.get(), readingAged(age)) << "an older reading still shows";
        EXPECT_EQ(restarted.resolvedPlaceForTest(), named);
    }
}

TEST_F(WeatherStoreTest, ACacheThatDoesNotReadIsLeftAsItIsAndTheStoreStartsWithout) {
    testing::LogCapture log("Weather");
    settings.defaults().set(WeatherStoreCache::kKey, testing::bytesForTest("{\"snapshot\": 3"));
    EXPECT_EQ(store().status.get(), WeatherStatus::idle);
    EXPECT_FALSE(store().snapshot.get());
    EXPECT_EQ(settings.defaults().dataFor(WeatherStoreCache::kKey),
              testing::bytesForTest("{\"snapshot\": 3"));
    EXPECT_EQ(log.lines().size(), 1u);
}

TEST_F(WeatherStoreTest, AnUnforcedRefreshIsContentWithAFreshReadingThatHasHours) {
    settings.islandWeatherPlace.set(lisbon);
    storeCache({readingAged(899s), std::nullopt});
    store().status.set(WeatherStatus::failed);
    store().refresh(false);
    EXPECT_EQ(store().status.get(), WeatherStatus::ready);
    EXPECT_FALSE(store().fetchingForTest());

    WeatherSnapshot withoutHours = readingAged(899s);
    withoutHours.hours.clear();
    store().snapshot.set(withoutHours);
    store().refresh(false);
    EXPECT_EQ(store().status.get(), WeatherStatus::loading) << "a reading without hours is not";
}

TEST_F(WeatherStoreTest, AForcedRefreshDuringAFetchRunsOnceWhenThatFetchEnds) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    EXPECT_EQ(store().status.get(), WeatherStatus::loading);
    store().refresh(true);
    store().refresh(true);
    store().refresh(false);
    EXPECT_EQ(work.queuedCount(), 1u) << "no second fetch while one runs";
    work.runAll();
    queue().runPending();
    EXPECT_EQ(service.requests(), 1);
    EXPECT_TRUE(store().fetchingForTest()) << "the first fetch still asks for the legal page";
    settle();
    EXPECT_EQ(service.requests(), 2) << "once, however many came";
    EXPECT_FALSE(store().fetchingForTest());
}

TEST_F(WeatherStoreTest, NothingIsFetchedWhileTheWeatherIsOffOrWithoutAService) {
    settings.islandWeatherPlace.set(lisbon);
    settings.islandWeatherEnabled.set(false);
    store().refresh(true);
    store().reload();
    EXPECT_EQ(store().status.get(), WeatherStatus::idle);

    WeatherStore withoutService(settings, queue());
    settings.islandWeatherEnabled.set(true);
    withoutService.refresh(true);
    withoutService.useCurrentLocation(true);
    bool found = true;
    withoutService.usePlace("Lisbon", [&](bool answer) { found = answer; });
    EXPECT_FALSE(found);
    EXPECT_EQ(withoutService.status.get(), WeatherStatus::idle);
    EXPECT_EQ(settings.islandWeatherPlace.get(), lisbon) << "the fixed town stays";
    settle();
    EXPECT_EQ(service.requests(), 0);
}

TEST_F(WeatherStoreTest, WithoutAFixedTownThePermissionDecides) {
    const struct {
        Authorization permission;
        WeatherStatus status;
    } cases[] = {{Authorization::denied, WeatherStatus::locationDenied},
                 {Authorization::restricted, WeatherStatus::locationDenied},
                 {Authorization::notDetermined, WeatherStatus::needsLocation}};
    for (const auto& c : cases) {
        location.permission = c.permission;
        WeatherStore current(settings, queue(),
                             {.provider = &service,
                              .work = &work,
                              .location = std::make_unique<testing::LocationAccessSim>(location)});
        current.refresh(true);
        EXPECT_EQ(current.status.get(), c.status);
        EXPECT_FALSE(current.fetchingForTest());
    }
}

TEST_F(WeatherStoreTest, AFixedTownIsFetchedWhateverThePermissionAndKept) {
    location.permission = Authorization::denied;
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    settle();
    EXPECT_EQ(store().status.get(), WeatherStatus::ready);
    ASSERT_TRUE(store().snapshot.get());
    EXPECT_EQ(store().snapshot.get()->place, "Lisbon");
    EXPECT_EQ(store().snapshot.get()->timeZoneIdentifier, "Europe/Lisbon");
    EXPECT_EQ(service.lastRequest()->latitude, 38.72);
    EXPECT_EQ(location.fixRequests, 0);
    ASSERT_TRUE(storedCache());
    EXPECT_EQ(storedCache()->snapshot, store().snapshot.get());
    EXPECT_FALSE(storedCache()->place) << "the fixed town is the settings', not the cache's";

    // A restart shows the reading at once, ready.
    store_.reset();
    WeatherStore restarted(settings, queue());
    EXPECT_EQ(restarted.status.get(), WeatherStatus::ready);
    EXPECT_EQ(restarted.snapshot.get()->place, "Lisbon");
}

TEST_F(WeatherStoreTest, TheCurrentLocationKeepsItsNameWithinTenKilometres) {
    location.permission = Authorization::granted;
    location.names = LocationPlaceNames{.cityName = "Lisbon", .name = "Praça do Comércio"};
    answerSunny();
    const auto fetchAt = [&](double latitude) {
        location.fix = Fix(LocationFix{latitude, -9.14, now()});
        store().refresh(true);
        settle();
    };
    fetchAt(38.72);
    EXPECT_EQ(store().snapshot.get()->place, "Lisbon");
    EXPECT_EQ(store().resolvedPlaceForTest(), (WeatherPlace{"Lisbon", 38.72, -9.14, std::nullopt}));
    EXPECT_EQ(storedCache()->place, store().resolvedPlaceForTest());

    location.names = LocationPlaceNames{.name = "Almada"};
    fetchAt(38.72 + 9999 / kMetresPerDegree);
    EXPECT_EQ(location.nameRequests, 1) << "a point 9,999 m off keeps the name";
    EXPECT_EQ(store().snapshot.get()->place, "Lisbon");
    EXPECT_EQ(service.lastRequest()->latitude, 38.72 + 9999 / kMetresPerDegree);
    EXPECT_EQ(store().resolvedPlaceForTest()->latitude, 38.72) << "named where it was named";

    fetchAt(38.72 - 10001 / kMetresPerDegree);
    EXPECT_EQ(location.nameRequests, 2);
    EXPECT_EQ(store().snapshot.get()->place, "Almada") << "no city: the place's own name";
    EXPECT_EQ(storedCache()->place->name, "Almada");

    location.names = std::optional<LocationPlaceNames>(std::nullopt);
    fetchAt(40);
    EXPECT_EQ(store().snapshot.get()->place, "") << "a place without names is fetched unnamed";
}

TEST_F(WeatherStoreTest, ALocationThatDoesNotComeEndsInFailed) {
    setMinimumLogLevel(LogLevel::Debug);
    struct Restore {
        ~Restore() { setMinimumLogLevel(LogLevel::Info); }
    } restore;
    testing::LogCapture log("Weather");
    location.permission = Authorization::granted;
    location.fix = Fix(fail(LocationFailure::noFix));
    store().refresh(true);
    settle();
    EXPECT_EQ(store().status.get(), WeatherStatus::failed);
    EXPECT_EQ(log.messages(),
              std::vector<std::string>{"No location for the weather: no location fix came"});

    // A fix that never comes ends the fetch at its time limit.
    location.fix.reset();
    store().refresh(true);
    EXPECT_EQ(store().status.get(), WeatherStatus::loading);
    queue().advanceBy(WeatherStore::kStepLimit);
    EXPECT_EQ(store().status.get(), WeatherStatus::failed);
    EXPECT_FALSE(store().fetchingForTest());
    location.waitingFixes.front()(Fix(LocationFix{38.72, -9.14, now()}));
    settle();
    EXPECT_EQ(service.requests(), 0) << "the late fix is dropped";
}

TEST_F(WeatherStoreTest, ARequestThatRunsOutOfTimeIsFailedAndItsLateAnswerDropped) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    queue().advanceBy(WeatherStore::kStepLimit);
    EXPECT_EQ(store().status.get(), WeatherStatus::failed);
    EXPECT_FALSE(store().fetchingForTest());
    settle();
    EXPECT_FALSE(store().snapshot.get()) << "the answer after the limit changes nothing";
}

TEST_F(WeatherStoreTest, AFailedFetchKeepsTheReadingAndTheCache) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    settle();
    const auto kept = store().snapshot.get();
    const auto cached = storedCache();
    using Case = WeatherProviderError::ServiceCase;
    for (const auto& [error, status] :
         {std::pair{WeatherProviderError{.serviceCase = Case::other}, WeatherStatus::failed},
          std::pair{WeatherProviderError{.serviceCase = Case::permissionDenied},
                    WeatherStatus::unavailable}}) {
        service.answerWith(fail(error));
        store().refresh(true);
        settle();
        EXPECT_EQ(store().status.get(), status);
        EXPECT_EQ(store().snapshot.get(), kept);
        EXPECT_EQ(storedCache(), cached);
    }
}

TEST_F(WeatherStoreTest, TheLegalPageIsAskedOnceAfterTheFirstReading) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    service.answerLegalPageWith(fail(WeatherProviderError{}));
    store().refresh(true);
    settle();
    EXPECT_EQ(store().legalURL.get(), WeatherAccess::legalURL()) << "the service did not say";
    store().refresh(true);
    settle();
    EXPECT_EQ(service.legalPageRequests(), 1);

    WeatherStore other(settings, queue(), {.provider = &service, .work = &work});
    service.answerLegalPageWith(std::string("https://weather.example.org/terms"));
    other.refresh(true);
    settle();
    EXPECT_EQ(other.legalURL.get(), "https://weather.example.org/terms");
}

TEST_F(WeatherStoreTest, AReloadFetchesUnlessTheReadingIsReadyAndUnderAMinuteOld) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    settle();
    queue().advanceBy(30s);
    store().reload();
    EXPECT_FALSE(store().fetchingForTest());
    store().status.set(WeatherStatus::failed);
    store().reload();
    EXPECT_TRUE(store().fetchingForTest());
}

TEST_F(WeatherStoreTest, FollowingTheCurrentLocationAsksForThePermissionOnlyWhileUndecided) {
    settings.islandWeatherPlace.set(lisbon);
    store().useCurrentLocation(true);
    EXPECT_FALSE(settings.islandWeatherPlace.get());
    EXPECT_EQ(location.accessRequests, 1);
    EXPECT_EQ(store().status.get(), WeatherStatus::needsLocation);
    store().useCurrentLocation(false);
    EXPECT_EQ(location.accessRequests, 1);

    location.report(Authorization::denied);
    store().useCurrentLocation(true);
    EXPECT_EQ(location.accessRequests, 1);
    EXPECT_EQ(store().status.get(), WeatherStatus::locationDenied);
}

TEST_F(WeatherStoreTest, TheWeatherPagesUseMyLocationAsksTheLocationServiceAndFollowsItsAnswer) {
    store().requestLocationAccess();
    EXPECT_EQ(location.accessRequests, 1);
    EXPECT_EQ(settings.islandWeatherPlace.get(), std::nullopt) << "nothing else changes";
    answerSunny();
    location.fix = Fix(LocationFix{38.72, -9.14, now()});
    location.names = LocationPlaceNames{"Lisbon", std::nullopt};
    location.report(Authorization::granted);
    settle();
    EXPECT_EQ(store().status.get(), WeatherStatus::ready) << "a grant fetches at once";
    EXPECT_EQ(store().snapshot.get()->place, "Lisbon");
}

TEST_F(WeatherStoreTest, ATownTypedIsLookedUpStoredAndFetched) {
    location.towns["Porto"] = WeatherPlace{"Porto", 41.15, -8.61, "Europe/Lisbon"};
    answerSunny();
    std::optional<bool> found;
    store().usePlace("Atlantis", [&](bool answer) { found = answer; });
    EXPECT_EQ(found, false);
    EXPECT_FALSE(settings.islandWeatherPlace.get());
    EXPECT_FALSE(store().fetchingForTest());

    store().usePlace("Porto", [&](bool answer) { found = answer; });
    EXPECT_EQ(found, true);
    EXPECT_EQ(settings.islandWeatherPlace.get()->name, "Porto");
    settle();
    EXPECT_EQ(store().snapshot.get()->place, "Porto");
}

TEST_F(WeatherStoreTest, OnlyTheNewestTownAskedForIsPinnedWhenTheAnswersCrossOver) {
    location.towns["Paris"] = WeatherPlace{"Paris", 48.86, 2.35, "Europe/Paris"};
    location.towns["Lyon"] = WeatherPlace{"Lyon", 45.76, 4.83, "Europe/Paris"};
    answerSunny();
    location.holdGeocodes = true;
    std::vector<std::pair<std::string, bool>> heard;
    store().usePlace("Paris", [&](bool found) { heard.emplace_back("Paris", found); });
    store().usePlace("Lyon", [&](bool found) { heard.emplace_back("Lyon", found); });
    ASSERT_EQ(location.waitingGeocodes.size(), 2u);
    location.waitingGeocodes[1]();
    location.waitingGeocodes[0]();
    EXPECT_EQ(settings.islandWeatherPlace.get()->name, "Lyon");
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, bool>>{{"Lyon", true}, {"Paris", false}}));

    // Following this computer again outranks a town still being looked up.
    store().usePlace("Paris", {});
    store().useCurrentLocation(false);
    location.waitingGeocodes.back()();
    EXPECT_FALSE(settings.islandWeatherPlace.get());
}

TEST_F(WeatherStoreTest, AFixedTownGetsItsTimeZoneUnlessItWasReplacedMeanwhile) {
    const WeatherPlace unzoned{"Lisbon", 38.72, -9.14, std::nullopt};
    settings.islandWeatherPlace.set(unzoned);
    answerSunny();
    store().refresh(true);
    location.waitingTimeZones.front()("Europe/Lisbon");
    settle();
    EXPECT_EQ(settings.islandWeatherPlace.get(), lisbon);
    EXPECT_EQ(store().snapshot.get()->timeZoneIdentifier, "Europe/Lisbon");

    settings.islandWeatherPlace.set(unzoned);
    store().refresh(true);
    const WeatherPlace porto{"Porto", 41.15, -8.61, std::nullopt};
    settings.islandWeatherPlace.set(porto);
    location.waitingTimeZones.back()("Europe/Lisbon");
    settle();
    EXPECT_EQ(settings.islandWeatherPlace.get(), porto) << "the town chosen meanwhile stays";
    EXPECT_EQ(service.lastRequest()->latitude, 38.72) << "the fetch goes on for the first town";
    EXPECT_EQ(store().snapshot.get()->timeZoneIdentifier, "Europe/Lisbon");
}

TEST_F(WeatherStoreTest, PermissionChangesSetTheStatusOrFetch) {
    settings.islandWeatherEnabled.set(false);
    location.report(Authorization::granted);
    store();
    location.report(Authorization::granted);
    EXPECT_EQ(store().authorization.get(), Authorization::granted);
    EXPECT_EQ(store().status.get(), WeatherStatus::failed)
        << "a grant while the weather is off shows its status without a place";
    EXPECT_FALSE(store().fetchingForTest());

    settings.islandWeatherEnabled.set(true);
    settings.islandWeatherPlace.set(lisbon);
    location.report(Authorization::denied);
    EXPECT_EQ(store().status.get(), WeatherStatus::locationDenied) << "also with a fixed town";

    settings.islandWeatherPlace.set(std::nullopt);
    location.fix = Fix(LocationFix{38.72, -9.14, now()});
    answerSunny();
    location.report(Authorization::granted);
    EXPECT_EQ(store().status.get(), WeatherStatus::loading);
    settle();
    EXPECT_EQ(store().status.get(), WeatherStatus::ready);
}

TEST_F(WeatherStoreTest, AReadingThatCannotBeStoredRemovesTheCacheRatherThanWritingNull) {
    settings.islandWeatherPlace.set(lisbon);
    answerSunny();
    store().refresh(true);
    settle();
    ASSERT_TRUE(storedCache());
    WeatherProviderAnswer wild = testing::sunnyWeatherAnswer(now());
    wild.current.temperature.value = std::numeric_limits<double>::infinity();
    service.answerWith(wild);
    store().refresh(true);
    settle();
    EXPECT_FALSE(settings.defaults().dataFor(WeatherStoreCache::kKey));
}

}  // namespace
}  // namespace korvane
