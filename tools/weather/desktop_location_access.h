#pragma once

// DesktopLocationAccess: LocationAccess over the desktop's location service (a LocationSource)
// and the place services (a PlaceLookup). The desktop's service has no "not asked yet" of its
// own, so the program keeps the user's consent itself: until the user gives it (requestAccess(),
// from the weather's "Use My Location") the permission is `notDetermined`; after it, a service
// that refused the program is `denied`, no service at all `restricted`, and otherwise `granted`.
//
// One fix at a time: a last location under 30 minutes old is answered at once, without a
// request (a future-dated one counts as fresh); a second caller while a request waits gets
// `noFix`; a request that the service leaves unanswered for 30 seconds, or that is still waiting
// when the permission goes, ends in `noFix`, so the weather never waits for ever. The place
// operations run the lookup on `work` and answer on the main queue; a failure is logged (at
// debug level, "Location") and answers none. A time zone is kept only when ICU knows it.
//
// Main thread. The source, the lookup, `work` and `mainQueue` outlive it.

#include <memory>

#include "core/logger.h"
#include "core/scheduling/scheduler.h"
#include "platform/system/location_source.h"
#include "tools/weather/location_access.h"
#include "tools/weather/place_lookup.h"

namespace korvane {

// The user's own consent to the location's use, kept by the program.
struct LocationConsent {
    std::function<bool()> given;
    std::function<void()> give;
};

class DesktopLocationAccess final : public LocationAccess {
public:
    static constexpr auto kLastLocationFreshFor = std::chrono::seconds(1800);
    static constexpr auto kFixLimit = std::chrono::seconds(30);

    DesktopLocationAccess(platform::LocationSource& source, const PlaceLookup& places,
                          Executor& work, Scheduler& mainQueue, LocationConsent consent);
    ~DesktopLocationAccess() override;
    DesktopLocationAccess(const DesktopLocationAccess&) = delete;
    DesktopLocationAccess& operator=(const DesktopLocationAccess&) = delete;

    Authorization authorization() const override;
    void setOnAuthorizationChange(std::function<void(Authorization)> handler) override;
    void requestAccess() override;
    void currentFix(std::function<void(Result<LocationFix, LocationFailure>)> done) override;
    void geocode(const std::string& text,
                 std::function<void(std::optional<WeatherPlace>)> done) override;
    void reverseGeocode(double latitude, double longitude,
                        std::function<void(std::optional<LocationPlaceNames>)> done) override;
    void timeZoneIdentifier(double latitude, double longitude,
                            std::function<void(std::optional<std::string>)> done) override;

private:
    using FixAnswer = Result<LocationFix, LocationFailure>;

    void located(std::vector<platform::LocationReading> readings);
    void failed(const std::string& text);
    void accessChanged();
    void complete(FixAnswer answer);
    // Runs `lookup` on the work queue and hands its answer to `done` on the main queue.
    template <class T>
    void lookUp(std::function<Result<T>(const PlaceLookup&)> lookup, const char* failureLine,
                std::function<void(T)> done);

    platform::LocationSource& source_;
    const PlaceLookup& places_;
    Executor& work_;
    Scheduler& mainQueue_;
    LocationConsent consent_;
    std::function<void(Authorization)> onAuthorizationChange_;
    std::function<void(FixAnswer)> pendingFix_;
    Subscription fixLimit_;
    Logger log_{"app.korvane", "Location"};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvane
