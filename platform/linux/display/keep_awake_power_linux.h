#pragma once

// KeepAwakePowerLinux: keeps this computer awake on the Linux desktop in the ways its parts
// listen to: the X server's own screen saver and display power saving are suspended
// (XScreenSaverSuspend, on a connection of its own, ended with it); and the desktop's idle
// handling is told, through org.freedesktop.ScreenSaver's Inhibit on the session bus where a
// screen saver owns that name, else through systemd-logind's Inhibit of "idle" on the system bus
// (a lock held as long as its file descriptor is open). hold() is true when one of these took;
// when none did (no X server, no bus answering), false with the reasons logged. Calls wait at
// most 5 seconds for their answers.
//
// Main thread only.

#include <memory>
#include <optional>
#include <string>

#include "platform/display/keep_awake_power.h"

struct _XDisplay;

namespace korvane::platform {

class DbusBusConnection;

class KeepAwakePowerLinux final : public KeepAwakePower {
public:
    struct Options {
        std::string displayName;        // empty: the DISPLAY environment variable
        std::string sessionBusAddress;  // empty: the session's own bus
        std::string systemBusAddress;   // empty: the system bus
    };

    explicit KeepAwakePowerLinux(Options options);
    ~KeepAwakePowerLinux() override;
    KeepAwakePowerLinux(const KeepAwakePowerLinux&) = delete;
    KeepAwakePowerLinux& operator=(const KeepAwakePowerLinux&) = delete;

    bool hold(const std::string& reason) override;
    void release() override;

    // What holds the computer now, for tests and log lines.
    bool suspendsXScreenSaver() const { return xSuspended_; }
    bool inhibitsScreenSaver() const { return screenSaverCookie_.has_value(); }
    bool inhibitsIdle() const { return logindLock_ >= 0; }

private:
    bool inhibitScreenSaver(const std::string& reason);
    bool inhibitIdle(const std::string& reason);

    Options options_;
    _XDisplay* display_ = nullptr;
    std::unique_ptr<DbusBusConnection> session_;
    std::unique_ptr<DbusBusConnection> system_;
    bool xSuspended_ = false;
    std::optional<unsigned> screenSaverCookie_;
    int logindLock_ = -1;
};

}  // namespace korvane::platform
