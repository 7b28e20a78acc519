#pragma once

// LocationAccessSim: a location service of the test's own. The permission is what the test
// sets (reported like the service's own changes with report()); fixes, place names and time
// zones answer at once with what the test set, or wait until the test answers them when it set
// none. Every request is counted. Main thread. Test code only.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/weather/location_access.h"

namespace korvane::testing {

class LocationAccessSim final : public LocationAccess {
public:
    using Fix = Result<LocationFix, LocationFailure>;

    Authorization permission = Authorization::notDetermined;
    // Answers given at once; none: the request waits in the matching list below.
    std::optional<Fix> fix;
    std::optional<std::optional<LocationPlaceNames>> names;
    std::optional<std::optional<std::string>> timeZone;
    std::map<std::string, WeatherPlace> towns;
    // While set, town look-ups wait in `waitingGeocodes` until the test answers them in any order.
    bool holdGeocodes = false;
    std::vector<std::function<void()>> waitingGeocodes;

    std::vector<std::function<void(Fix)>> waitingFixes;
    std::vector<std::function<void(std::optional<std::string>)>> waitingTimeZones;
    int accessRequests = 0;
    int fixRequests = 0;
    int nameRequests = 0;
    int timeZoneRequests = 0;

    // The service reports the permission, as it does at every change.
    void report(Authorization changed) {
        permission = changed;
        if (handler_)
            handler_(changed);
    }

    Authorization authorization() const override { return permission; }
    void setOnAuthorizationChange(std::function<void(Authorization)> handler) override {
        handler_ = std::move(handler);
    }
    void requestAccess() override { ++accessRequests; }
    void currentFix(std::function<void(Fix)> done) override {
        ++fixRequests;
        if (fix)
            done(*fix);
        else
            waitingFixes.push_back(std::move(done));
    }
    void geocode(const std::string& text,
                 std::function<void(std::optional<WeatherPlace>)> done) override {
        if (holdGeocodes) {
            waitingGeocodes.push_back(
                [this, text, done = std::move(done)] { answerGeocode(text, done); });
            return;
        }
        answerGeocode(text, done);
    }
    void answerGeocode(const std::string& text,
                       const std::function<void(std::optional<WeatherPlace>)>& done) const {
        const auto found = towns.find(text);
        done(found == towns.end() ? std::nullopt : std::optional(found->second));
    }
    void reverseGeocode(double, double,
                        std::function<void(std::optional<LocationPlaceNames>)> done) override {
        ++nameRequests;
        done(names.value_or(std::nullopt));
    }
    void timeZoneIdentifier(double, double,
                            std::function<void(std::optional<std::string>)> done) override {
        ++timeZoneRequests;
        if (timeZone)
            done(*timeZone);
        else
            waitingTimeZones.push_back(std::move(done));
    }

private:
    std::function<void(Authorization)> handler_;
};

}  // namespace korvane::testing
