#pragma once

// NotificationBannerWindowsX11: the desktop's notification banners as X11 windows. The banner
// windows are the viewable top-level windows (or windows one level below, inside a window
// manager's frame) whose type is _NET_WM_WINDOW_TYPE_NOTIFICATION, and the viewable
// override-redirect top-level windows of the notification server's process (the owner of
// org.freedesktop.Notifications on the session bus, by its process id). They are looked for
// again at every change of the root window's children. While hidden, each is moved right of the
// whole desktop, keeping its height, and moved back there whenever its server puts it back; given
// back, each goes to where its server last put it. A notification server that is the desktop's
// shell (GNOME Shell, Cinnamon) draws its banners inside the shell: nothing is moved there.
// Without an X server or a notification server nothing is reached.
//
// Main thread only: the connection is read from Qt's event loop.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/windows/notification_banner_windows.h"

namespace korvane::platform {

class X11InputConnection;

class NotificationBannerWindowsX11 final : public NotificationBannerWindows {
public:
    // `displayName` empty: $DISPLAY. `busAddress` empty: the session bus. `processes`: where the
    // server's process is read (its name, to tell a desktop's shell).
    NotificationBannerWindowsX11(std::string displayName, std::string busAddress,
                                 std::filesystem::path processes = "/proc");
    ~NotificationBannerWindowsX11() override;
    NotificationBannerWindowsX11(const NotificationBannerWindowsX11&) = delete;
    NotificationBannerWindowsX11& operator=(const NotificationBannerWindowsX11&) = delete;

    Reach reach() const override;
    void setHidden(bool hidden) override;
    Subscription observe(std::function<void(bool shown)> changed) override;

    class ServerProcess;

private:
    // A banner window: where its server last put it, and whether the program moved it from
    // there.
    struct Banner {
        int x = 0;
        int y = 0;
        bool moved = false;
    };
    bool connect();
    void scan();
    std::optional<int> serverProcess() const;

    std::string displayName_;
    std::filesystem::path processes_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<X11InputConnection> connection_;
    bool triedToConnect_ = false;
    Subscription events_;
    bool hidden_ = false;
    bool scanning_ = false;
    // By window: where its server last put it.
    std::map<unsigned long, Banner> banners_;
    Observable<bool> shown_{false};
};

}  // namespace korvane::platform
