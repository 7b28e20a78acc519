#pragma once

// NotificationMonitor: the notifications other programs send to the desktop's notification
// server, as they are sent. The desktop shows them as usual: the monitor only observes, it can
// neither hold a banner back nor press one. Their texts are the program's own to show and are
// never logged.
//
// start() and stop() belong to the main thread; the handler runs there, once per notification.

#include <functional>
#include <string>

namespace korvane::platform {

struct SentNotification {
    // The banner's id in this run of the program: a notification that replaces another (the
    // server's replaces_id) has the other's id.
    std::string id;
    std::string appName;       // as the sender names itself; may be empty
    std::string summary;       // the title
    std::string body;          // as sent: it may hold the protocol's markup
    std::string desktopEntry;  // the sender's desktop entry id from its hints; may be empty
    // The file of the icon the sender named for itself (Notify's app_icon: an icon of the icon
    // theme, a picture's path or its file URI), found on this computer; empty when none is.
    std::string icon{};
    // An alert that stays on the desktop until it is answered (critical, or never expiring),
    // rather than a banner that goes by itself.
    bool waitsForAnswer = false;

    bool operator==(const SentNotification&) const = default;
};

class NotificationMonitor {
public:
    virtual ~NotificationMonitor() = default;

    // Starts observing and hands each notification to `handler`; false (logged) when the desktop
    // does not let the program observe them. A second start replaces the handler.
    virtual bool start(std::function<void(const SentNotification&)> handler) = 0;
    // No notification reaches the handler from now on; waits at most half a second.
    virtual void stop() = 0;
};

}  // namespace korvane::platform
