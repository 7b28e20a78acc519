#pragma once

// LocationSource: the desktop's location service, as the weather asks it: whether the service
// is there and lets the program use it, the last location it gave, and one location at a time
// at the accuracy of a town. Each request is answered once, through the reports: the locations
// found, or the service's failure text. The service decides by itself how it finds a location
// and whether it asks the user first; a refusal shows as `denied` with a failure report.
//
// Main thread: every call, and every report (the adapter delivers them there).

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/time/clock.h"

namespace korvane::platform {

struct LocationReading {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees
    WallTime timestamp;    // when the service took it

    bool operator==(const LocationReading&) const = default;
};

class LocationSource {
public:
    enum class Access {
        available,  // the service is there (or can be started) and has not refused the program
        denied,     // the service refused the program
        absent,     // the desktop has no location service
    };

    struct Reports {
        std::function<void(std::vector<LocationReading>)> located;
        std::function<void(std::string)> failed;  // the service's text
        std::function<void()> accessChanged;      // read access() for the new value
    };

    virtual ~LocationSource() = default;

    virtual Access access() const = 0;
    // The last location the service gave this program, if any.
    virtual std::optional<LocationReading> lastLocation() const = 0;
    // Asks for one location; answered once through `located` or `failed`. A request while one
    // runs joins it.
    virtual void requestLocation() = 0;
    // Stops a request that runs; no report comes for it.
    virtual void cancelRequest() = 0;
    virtual void setReports(Reports reports) = 0;
};

}  // namespace korvane::platform
