#pragma once

// LocationSourceGeoclue: the desktop's location service through GeoClue 2 on the system bus
// (org.freedesktop.GeoClue2). One request is one client session: Manager.GetClient, the
// client's DesktopId set to the program's desktop entry and its RequestedAccuracyLevel to a
// town's (4), Start, the first LocationUpdated read (Latitude, Longitude, Timestamp), Stop. The
// service's agent may ask the user at Start; its AccessDenied refuses the program until the
// service restarts. The service counts as there while its name has an owner or can be started
// by the bus; it is `available` until the bus has said otherwise.
//
// Main thread (the thread of the Qt event loop); every report comes there.

#include <memory>
#include <string>

#include "platform/linux/dbus/dbus_client.h"
#include "platform/system/location_source.h"

namespace korvane::platform {

class LocationSourceGeoclue final : public LocationSource {
public:
    struct Options {
        std::string systemBusAddress;  // empty: the system bus; else that bus (a test's)
        std::string desktopId = "korvane";
    };

    explicit LocationSourceGeoclue(Options options);
    ~LocationSourceGeoclue() override;
    LocationSourceGeoclue(const LocationSourceGeoclue&) = delete;
    LocationSourceGeoclue& operator=(const LocationSourceGeoclue&) = delete;

    Access access() const override;
    std::optional<LocationReading> lastLocation() const override;
    void requestLocation() override;
    void cancelRequest() override;
    void setReports(Reports reports) override;

private:
    class Session;
    DbusClient<Session> session_;
};

}  // namespace korvane::platform
