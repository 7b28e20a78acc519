#pragma once

// LocationSourceSim: a location service of the test's own. Access and the last location are what
// the test sets; a request waits until the test answers it (locate() or fail()), and each
// request and cancellation is counted. Main thread.

#include <utility>

#include "platform/system/location_source.h"

namespace korvane::platform {

class LocationSourceSim final : public LocationSource {
public:
    Access currentAccess = Access::available;
    std::optional<LocationReading> last;
    int requests = 0;
    int cancels = 0;
    bool running = false;

    // The service's access changes and it says so.
    void changeAccess(Access access) {
        currentAccess = access;
        if (reports_.accessChanged)
            reports_.accessChanged();
    }
    // The service answers the running request (or reports unasked, when none runs).
    void locate(std::vector<LocationReading> readings) {
        running = false;
        if (!readings.empty())
            last = readings.back();
        if (reports_.located)
            reports_.located(std::move(readings));
    }
    void fail(std::string text) {
        running = false;
        if (reports_.failed)
            reports_.failed(std::move(text));
    }

    Access access() const override { return currentAccess; }
    std::optional<LocationReading> lastLocation() const override { return last; }
    void requestLocation() override {
        ++requests;
        running = true;
    }
    void cancelRequest() override {
        ++cancels;
        running = false;
    }
    void setReports(Reports reports) override { reports_ = std::move(reports); }

private:
    Reports reports_;
};

}  // namespace korvane::platform
