// The location access over a location service and place services of the test's own: the
// permission from the program's own consent and the service's access, one fix at a time with
// its time limit, the last location's freshness, and the typed town, names and time zone.

#include "tools/weather/desktop_location_access.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/scheduling/manual_scheduler.h"
#include "core/testing/log_capture.h"
#include "platform/sim/system/location_source_sim.h"

namespace korvane {
namespace {

using namespace std::chrono_literals;
using Authorization = LocationAccess::Authorization;
using Access = platform::LocationSource::Access;
using FixAnswer = Result<LocationFix, LocationFailure>;

// The failure of an answer; none for a fix or no answer.
std::optional<LocationFailure> failureOf(const std::optional<FixAnswer>& answer) {
    if (!answer || *answer)
        return std::nullopt;
    return answer->error();
}

class PlaceLookupStub final : public PlaceLookup {
public:
    Result<std::optional<PlaceMatch>> match = std::optional<PlaceMatch>();
    Result<std::optional<std::string>> zone = std::optional<std::string>();
    mutable std::vector<std::string> searched;

    Result<std::optional<PlaceMatch>> search(const std::string& text,
                                             const CancellationToken&) const override {
        searched.push_back(text);
        return match;
    }
    Result<std::optional<LocationPlaceNames>> names(double, double,
                                                    const CancellationToken&) const override {
        return fail("PlaceService", "The place service answered with the status 500.");
    }
    Result<std::optional<std::string>> timeZone(double, double,
                                                const CancellationToken&) const override {
        return zone;
    }
};

class DesktopLocationAccessTest : public ::testing::Test {
protected:
    // Its lines are debug lines.
    DesktopLocationAccessTest() { setMinimumLogLevel(LogLevel::Debug); }
    ~DesktopLocationAccessTest() override { setMinimumLogLevel(LogLevel::Info); }

    DesktopLocationAccess& access() {
        if (!access_) {
            access_ = std::make_unique<DesktopLocationAccess>(
                source, places, work, queue,
                LocationConsent{.given = [this] { return consented; },
                                .give = [this] { consented = true; }});
            access_->setOnAuthorizationChange(
                [this](Authorization reported) { reports.push_back(reported); });
        }
        return *access_;
    }
    std::optional<FixAnswer> fix() {
        auto answer = std::make_shared<std::optional<FixAnswer>>();
        access().currentFix([answer](FixAnswer got) { *answer = std::move(got); });
        queue.runPending();
        return *answer;
    }
    void settle() {
        while (work.runAll() + queue.runPending() > 0) {
        }
    }
    platform::LocationReading readingAged(std::chrono::seconds age) {
        return {38.7, -9.1, queue.now() - age};
    }

    ManualScheduler queue;
    ManualExecutor work;
    platform::LocationSourceSim source;
    PlaceLookupStub places;
    bool consented = true;
    std::vector<Authorization> reports;
    std::unique_ptr<DesktopLocationAccess> access_;
};

TEST_F(DesktopLocationAccessTest, ThePermissionIsTheProgramsConsentAndThenTheServicesAccess) {
    struct Case {
        bool consented;
        Access access;
        Authorization expected;
    };
    for (const Case& c : {
             Case{.consented = false, .access = Access::available,
                  .expected = Authorization::notDetermined},
             Case{.consented = false, .access = Access::denied,
                  .expected = Authorization::notDetermined},
             Case{.consented = true, .access = Access::available,
                  .expected = Authorization::granted},
             Case{.consented = true, .access = Access::denied, .expected = Authorization::denied},
             Case{.consented = true, .access = Access::absent,
                  .expected = Authorization::restricted},
         }) {
        consented = c.consented;
        source.currentAccess = c.access;
        EXPECT_EQ(access().authorization(), c.expected);
        if (c.expected != Authorization::granted) {
            EXPECT_EQ(failureOf(fix()), LocationFailure::denied);
        }
    }
    EXPECT_EQ(source.requests, 0);
}

TEST_F(DesktopLocationAccessTest, AskingGivesTheConsentOnceAndReportsIt) {
    consented = false;
    access().requestAccess();
    EXPECT_TRUE(consented);
    EXPECT_TRUE(reports.empty()) << "reported as a task of its own";
    queue.runPending();
    EXPECT_EQ(reports, std::vector{Authorization::granted});
    // Once decided, asking again does nothing.
    access().requestAccess();
    queue.runPending();
    EXPECT_EQ(reports.size(), 1u);
    // A change of the service's access is reported, also when the value stays.
    source.changeAccess(Access::available);
    queue.runPending();
    EXPECT_EQ(reports, (std::vector{Authorization::granted, Authorization::granted}));
}

TEST_F(DesktopLocationAccessTest, ALastLocationUnderHalfAnHourOldIsAnsweredWithoutARequest) {
    for (const auto age : {1799s, -60s}) {
        source.last = readingAged(age);
        const auto answer = fix();
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ((*answer)->timestamp, source.last->timestamp);
    }
    EXPECT_EQ(source.requests, 0);
    source.last = readingAged(1800s);
    EXPECT_FALSE(fix());
    EXPECT_EQ(source.requests, 1);
}

TEST_F(DesktopLocationAccessTest, OneFixAtATimeAndTheLastOfSeveralLocationsAnswersIt) {
    std::optional<FixAnswer> first;
    access().currentFix([&](FixAnswer got) { first = std::move(got); });
    EXPECT_EQ(failureOf(fix()), LocationFailure::noFix);
    EXPECT_EQ(source.requests, 1);
    source.locate({readingAged(30s), {40.0, -8.0, queue.now()}, {41.15, -8.61, queue.now()}});
    queue.runPending();
    ASSERT_TRUE(first && *first);
    EXPECT_EQ((*first)->latitude, 41.15);
    // A location nobody waits for is dropped.
    source.locate({readingAged(0s)});
    queue.runPending();
}

TEST_F(DesktopLocationAccessTest, ARequestEndsInNoFixOnAFailureAfterThirtySecondsOrWhenAccessGoes) {
    testing::LogCapture log("Location");
    std::vector<FixAnswer> answers;
    const auto ask = [&] { access().currentFix([&](FixAnswer got) { answers.push_back(got); }); };

    ask();
    source.fail("Geolocation disabled");
    queue.runPending();

    ask();
    queue.advanceBy(29s);
    EXPECT_EQ(answers.size(), 1u);
    queue.advanceBy(1s);
    EXPECT_EQ(source.cancels, 1);

    ask();
    source.changeAccess(Access::denied);
    queue.runPending();

    ASSERT_EQ(answers.size(), 3u);
    for (const FixAnswer& answer : answers)
        EXPECT_EQ(failureOf(answer), LocationFailure::noFix);
    EXPECT_EQ(reports.back(), Authorization::denied);
    EXPECT_EQ(source.requests, 3);
    const auto lines = log.messages();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Location fix failed: Geolocation disabled"),
              lines.end());
}

TEST_F(DesktopLocationAccessTest, ATypedTownIsTrimmedAndNamedByItsTownItsNameOrTheText) {
    struct Case {
        std::optional<std::string> cityName;
        std::optional<std::string> name;
        std::optional<std::string> zone;
        WeatherPlace expected;
    };
    for (const Case& c : {
             Case{"Porto", "Porto District", "Europe/Lisbon", {"Porto", 41.1, -8.6, "Europe/Lisbon"}},
             Case{std::nullopt, "Porto District", std::nullopt, {"Porto District", 41.1, -8.6, {}}},
             // A zone ICU does not know is left out.
             Case{std::nullopt, std::nullopt, "Mars/Olympus", {"porto", 41.1, -8.6, {}}},
         }) {
        places.match = std::optional(PlaceMatch{c.cityName, c.name, 41.1, -8.6, c.zone});
        std::optional<std::optional<WeatherPlace>> found;
        access().geocode(" porto\n", [&](std::optional<WeatherPlace> place) { found = place; });
        settle();
        ASSERT_TRUE(found);
        EXPECT_EQ(*found, c.expected);
    }
    EXPECT_EQ(places.searched.back(), "porto");

    std::optional<std::optional<WeatherPlace>> blank;
    access().geocode(" \n ", [&](std::optional<WeatherPlace> place) { blank = place; });
    ASSERT_TRUE(blank);
    EXPECT_FALSE(*blank);
    EXPECT_EQ(places.searched.size(), 3u);
}

TEST_F(DesktopLocationAccessTest, AFailedLookupIsLoggedAndAnswersNone) {
    testing::LogCapture log("Location");
    places.match = fail("HttpClient.timeout", "The place service did not answer in time.");
    std::optional<std::optional<WeatherPlace>> found;
    access().geocode("Porto", [&](std::optional<WeatherPlace> place) { found = place; });
    std::optional<std::optional<LocationPlaceNames>> names;
    access().reverseGeocode(41.1, -8.6, [&](std::optional<LocationPlaceNames> got) { names = got; });
    places.zone = std::optional<std::string>("Not/AZone");
    std::optional<std::optional<std::string>> zone;
    access().timeZoneIdentifier(41.1, -8.6, [&](std::optional<std::string> got) { zone = got; });
    settle();
    ASSERT_TRUE(found && names && zone);
    EXPECT_FALSE(*found);
    EXPECT_FALSE(*names);
    EXPECT_FALSE(*zone) << "a zone ICU does not know is none";
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{
                  "Geocode failed: The place service did not answer in time.",
                  "Reverse geocode failed: The place service answered with the status 500."}));
}

}  // namespace
}  // namespace korvane
