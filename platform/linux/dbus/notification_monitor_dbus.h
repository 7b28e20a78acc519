#pragma once

// NotificationMonitorDbus: the NotificationMonitor of the session bus. On a connection of its own
// (libdbus; Qt's connections cannot become monitors) it asks the bus to make it a monitor of the
// Notify calls to org.freedesktop.Notifications and of the server's answers (nothing wider: the
// session bus carries other programs' secrets), which the bus allows a program of the same user,
// and reads them on a thread of its own; each call's texts and its "desktop-entry" hint go to the
// handler on the main queue, under the id the server answered with (or, for a call that replaces
// a banner, that banner's; a call the server does not answer within half a second keeps an id of
// its own). GTK programs that notify through org.gtk.Notifications are heard too: each
// AddNotification's title and body, its application id as the name and desktop entry, under an id
// of the sender, the application and its notification id (one sent again under the same ids is
// the same banner). A Notify call's own icon (its app_icon) is looked up on the reader's thread: a
// picture's path or file URI as it stands, an icon's name in the desktop's icon theme, then
// hicolor and the pixmaps. Texts past 64 KB are cut there and then; malformed calls are skipped.
// The program's own notifications (sent as "Korvane") are not handed over.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/linux/files/icons/icon_theme.h"
#include "platform/system/notification_monitor.h"

struct DBusConnection;

namespace korvane {
class Executor;
}

namespace korvane::platform {

class NotificationMonitorDbus final : public NotificationMonitor {
public:
    // `address`: the bus, empty for the session bus of the environment. `main` runs the handler
    // and outlives the monitor. `iconTheme`: the desktop's icon theme, empty for hicolor alone.
    NotificationMonitorDbus(std::string address, Executor& main, std::string iconTheme = {});
    ~NotificationMonitorDbus() override;
    NotificationMonitorDbus(const NotificationMonitorDbus&) = delete;
    NotificationMonitorDbus& operator=(const NotificationMonitorDbus&) = delete;

    bool start(std::function<void(const SentNotification&)> handler) override;
    void stop() override;

private:
    void read(DBusConnection* connection);
    // The file of the icon a Notify call names; empty when this computer has none. The reader's
    // thread only.
    std::string iconFile(const std::string& named);

    std::string address_;
    Executor& main_;
    IconTheme icons_;
    std::shared_ptr<std::function<void(const SentNotification&)>> handler_;
    std::atomic<bool> running_{false};
    std::thread reader_;
};

}  // namespace korvane::platform
