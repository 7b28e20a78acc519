#pragma once

// UnavailableLocationAccess: the location service of a desktop where the program reaches none
// yet: the permission is restricted (so the weather asks for a town, never for the location), no
// fix comes, and no town, place name or time zone is found. Asking changes nothing and it records
// nothing. Main thread.

#include "tools/weather/location_access.h"

namespace korvane {

class UnavailableLocationAccess final : public LocationAccess {
public:
    Authorization authorization() const override { return Authorization::restricted; }
    void setOnAuthorizationChange(std::function<void(Authorization)>) override {}
    void requestAccess() override {}
    void currentFix(std::function<void(Result<LocationFix, LocationFailure>)> done) override {
        done(fail(LocationFailure::denied));
    }
    void geocode(const std::string&,
                 std::function<void(std::optional<WeatherPlace>)> done) override {
        done(std::nullopt);
    }
    void reverseGeocode(double, double,
                        std::function<void(std::optional<LocationPlaceNames>)> done) override {
        done(std::nullopt);
    }
    void timeZoneIdentifier(double, double,
                            std::function<void(std::optional<std::string>)> done) override {
        done(std::nullopt);
    }
};

}  // namespace korvane
