#pragma once

// LocationAccess: the weather's window onto the desktop's location service and its place names:
// the location permission and its changes, one location fix at a time, a typed town to a place,
// a coordinate to the names of the place there, and a coordinate to its time zone. The weather
// store owns one for its lifetime and calls it on the main thread; every answer comes back on the
// main thread, exactly once, and none fails: a failure is an absent answer (or a
// LocationFailure for a fix). A location service that is not there answers as
// UnavailableLocationAccess does.

#include <functional>
#include <optional>
#include <string>

#include "core/result.h"
#include "core/time/clock.h"
#include "settings/tools/weather_place.h"

namespace korvane {

struct LocationFix {
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees
    WallTime timestamp;    // when the location service took it

    bool operator==(const LocationFix&) const = default;
};

enum class LocationFailure {
    denied,  // location use is not permitted
    noFix,   // the service found none, or another request already waits
};

// What the service knows of the place at a coordinate; either name may be missing.
struct LocationPlaceNames {
    std::optional<std::string> cityName;
    std::optional<std::string> name;

    bool operator==(const LocationPlaceNames&) const = default;
};

// The great-circle distance between two coordinates, in metres, on a sphere of the Earth's mean
// radius: the distance the weather store compares with its threshold to keep a place's name.
double locationDistanceMetres(double latitudeA, double longitudeA, double latitudeB,
                              double longitudeB);

class LocationAccess {
public:
    enum class Authorization { notDetermined, granted, denied, restricted };

    virtual ~LocationAccess() = default;

    // The permission as the location service reports it now.
    virtual Authorization authorization() const = 0;
    // Called with the permission at every report of a change, also when it did not change.
    virtual void setOnAuthorizationChange(std::function<void(Authorization)> handler) = 0;
    // Asks the user for the permission while it is undecided; otherwise does nothing.
    virtual void requestAccess() = 0;
    // One fix: `denied` at once without the permission, `noFix` when none comes or one is
    // already asked for.
    virtual void currentFix(std::function<void(Result<LocationFix, LocationFailure>)> done) = 0;

    // The first place found for a typed town (trimmed; empty text finds none).
    virtual void geocode(const std::string& text,
                         std::function<void(std::optional<WeatherPlace>)> done) = 0;
    // The names of the first place found at a coordinate.
    virtual void reverseGeocode(double latitude, double longitude,
                                std::function<void(std::optional<LocationPlaceNames>)> done) = 0;
    // The IANA time zone of a coordinate.
    virtual void timeZoneIdentifier(double latitude, double longitude,
                                    std::function<void(std::optional<std::string>)> done) = 0;
};

}  // namespace korvane
