#include "tools/weather/desktop_location_access.h"

#include <utility>

#include "core/text/text_characters.h"
#include "tools/weather/weather_forecast.h"

namespace korvane {

using Access = platform::LocationSource::Access;

DesktopLocationAccess::DesktopLocationAccess(platform::LocationSource& source,
                                             const PlaceLookup& places, Executor& work,
                                             Scheduler& mainQueue, LocationConsent consent)
    : source_(source),
      places_(places),
      work_(work),
      mainQueue_(mainQueue),
      consent_(std::move(consent)) {
    // Each report goes on as a task of its own on the main queue, read at the moment it came.
    const std::weak_ptr<bool> alive = alive_;
    source_.setReports(platform::LocationSource::Reports{
        .located =
            [this, alive](std::vector<platform::LocationReading> readings) {
                mainQueue_.post([this, alive, readings = std::move(readings)]() mutable {
                    if (alive.lock())
                        located(std::move(readings));
                });
            },
        .failed =
            [this, alive](std::string text) {
                mainQueue_.post([this, alive, text = std::move(text)] {
                    if (alive.lock())
                        failed(text);
                });
            },
        .accessChanged =
            [this, alive] {
                mainQueue_.post([this, alive] {
                    if (alive.lock())
                        accessChanged();
                });
            },
    });
}

DesktopLocationAccess::~DesktopLocationAccess() {
    source_.setReports({});
    if (pendingFix_) {
        source_.cancelRequest();
        complete(fail(LocationFailure::noFix));
    }
}

LocationAccess::Authorization DesktopLocationAccess::authorization() const {
    if (!consent_.given())
        return Authorization::notDetermined;
    switch (source_.access()) {
        case Access::available:
            return Authorization::granted;
        case Access::denied:
            return Authorization::denied;
        case Access::absent:
            return Authorization::restricted;
    }
    return Authorization::restricted;
}

void DesktopLocationAccess::setOnAuthorizationChange(std::function<void(Authorization)> handler) {
    onAuthorizationChange_ = std::move(handler);
}

void DesktopLocationAccess::requestAccess() {
    if (authorization() != Authorization::notDetermined)
        return;
    consent_.give();
    // The consent is the answer; it is reported like any change of the permission, as a task of
    // its own, so the caller finishes its step before the owner hears of it.
    const std::weak_ptr<bool> alive = alive_;
    mainQueue_.post([this, alive] {
        if (alive.lock())
            accessChanged();
    });
}

void DesktopLocationAccess::currentFix(std::function<void(FixAnswer)> done) {
    if (authorization() != Authorization::granted) {
        done(fail(LocationFailure::denied));
        return;
    }
    if (const auto last = source_.lastLocation();
        last && mainQueue_.clock().now() - last->timestamp < kLastLocationFreshFor) {
        done(LocationFix{last->latitude, last->longitude, last->timestamp});
        return;
    }
    if (pendingFix_) {
        done(fail(LocationFailure::noFix));
        return;
    }
    pendingFix_ = std::move(done);
    fixLimit_ = mainQueue_.after(kFixLimit, [this] {
        log_.debug("Location fix failed: {}", "no location came within 30 seconds");
        source_.cancelRequest();
        complete(fail(LocationFailure::noFix));
    });
    source_.requestLocation();
}

void DesktopLocationAccess::located(std::vector<platform::LocationReading> readings) {
    if (readings.empty())
        return;
    const platform::LocationReading& last = readings.back();
    complete(LocationFix{last.latitude, last.longitude, last.timestamp});
}

void DesktopLocationAccess::failed(const std::string& text) {
    log_.debug("Location fix failed: {}", text);
    complete(fail(LocationFailure::noFix));
}

void DesktopLocationAccess::accessChanged() {
    const Authorization now = authorization();
    if (now != Authorization::granted && pendingFix_) {
        source_.cancelRequest();
        complete(fail(LocationFailure::noFix));
    }
    if (onAuthorizationChange_)
        onAuthorizationChange_(now);
}

void DesktopLocationAccess::complete(FixAnswer answer) {
    if (!pendingFix_)
        return;  // nobody waits: a fix is dropped
    auto waiting = std::exchange(pendingFix_, nullptr);
    fixLimit_ = {};
    waiting(std::move(answer));
}

template <class T>
void DesktopLocationAccess::lookUp(std::function<Result<T>(const PlaceLookup&)> lookup,
                                   const char* failureLine, std::function<void(T)> done) {
    const std::weak_ptr<bool> alive = alive_;
    work_.post([this, alive, lookup = std::move(lookup), failureLine, done = std::move(done)] {
        // The lookup outlives this object; the answer is dropped on the main queue if it went.
        auto answer = std::make_shared<Result<T>>(lookup(places_));
        mainQueue_.post([this, alive, answer, failureLine, done] {
            if (!alive.lock())
                return;
            if (!*answer) {
                log_.debug("{}: {}", failureLine, answer->error().message);
                done(T{});
                return;
            }
            done(std::move(answer->value()));
        });
    });
}

void DesktopLocationAccess::geocode(const std::string& text,
                                    std::function<void(std::optional<WeatherPlace>)> done) {
    std::string town = trimmed(text, CharacterClass::WhiteSpace);
    if (town.empty()) {
        done(std::nullopt);
        return;
    }
    lookUp<std::optional<PlaceMatch>>(
        [town](const PlaceLookup& places) { return places.search(town, {}); },
        "Geocode failed",
        [town, done = std::move(done)](std::optional<PlaceMatch> match) {
            if (!match) {
                done(std::nullopt);
                return;
            }
            WeatherPlace place{match->cityName.value_or(match->name.value_or(town)),
                               match->latitude, match->longitude, std::nullopt};
            if (match->timeZoneIdentifier && isKnownTimeZone(*match->timeZoneIdentifier))
                place.timeZoneIdentifier = match->timeZoneIdentifier;
            done(std::move(place));
        });
}

void DesktopLocationAccess::reverseGeocode(
    double latitude, double longitude,
    std::function<void(std::optional<LocationPlaceNames>)> done) {
    lookUp<std::optional<LocationPlaceNames>>(
        [latitude, longitude](const PlaceLookup& places) {
            return places.names(latitude, longitude, {});
        },
        "Reverse geocode failed", std::move(done));
}

void DesktopLocationAccess::timeZoneIdentifier(double latitude, double longitude,
                                               std::function<void(std::optional<std::string>)> done) {
    lookUp<std::optional<std::string>>(
        [latitude, longitude](const PlaceLookup& places) {
            return places.timeZone(latitude, longitude, {});
        },
        "Reverse geocode failed",
        [done = std::move(done)](std::optional<std::string> zone) {
            done(zone && isKnownTimeZone(*zone) ? zone : std::nullopt);
        });
}

}  // namespace korvane
