#pragma once

// SystemEventsLinux: the system events from their Linux sources. Display changes come from Qt's
// screens (RandR outputs and the work area the window manager publishes), gathered into one
// report per turn of the event loop; workspace switches from _NET_CURRENT_DESKTOP on the root
// window; wake from systemd-logind's PrepareForSleep(false); the session becoming active from
// the Active property of the program's logind session; unlocking from that session's Unlock
// signal and from a screen saver's ActiveChanged(false) (org.freedesktop.ScreenSaver, on the
// session bus); locking from that session's Lock signal or its LockedHint turning true, whichever
// comes first; a menu opening from a popup window of the program's own being shown. The session's
// state is its LockedHint and Active properties, read once the session is found and followed
// through its PropertiesChanged signals.
//
// Needs a QGuiApplication (xcb platform for the workspace); main thread only. A missing source
// (no X server, no logind) is logged once and its events never come.

#include <memory>
#include <string>

#include "platform/system/system_events.h"

namespace korvane::platform {

class DbusBusConnection;

class SystemEventsLinux final : public SystemEvents {
public:
    struct Options {
        // Empty: $DISPLAY, the system bus and the session bus of the environment.
        std::string display;
        std::string systemBusAddress;
        std::string sessionBusAddress;
    };

    explicit SystemEventsLinux(Options options);
    ~SystemEventsLinux() override;

    Subscription observe(SystemEvent event, std::function<void()> handler) override;
    std::optional<LoginSessionState> loginSessionState() const override;

    // Whether the program's login session was found (the lookup answers after construction).
    bool watchesSessionForTest() const;

private:
    class Sources;
    // Opened before the sources and closed after them, as DbusClient holds its connection.
    std::unique_ptr<DbusBusConnection> system_;
    std::unique_ptr<DbusBusConnection> session_;
    std::shared_ptr<Sources> sources_;
};

}  // namespace korvane::platform
