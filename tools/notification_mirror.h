#pragma once

// NotificationMirror: the mirror of other programs' notifications as the island's notices act on
// it: a mirrored banner read, and the program that sent one opened after a press. The notices
// press and release the banners themselves through NotificationBannerWatcher.
// AppNotificationService implements it. Main thread.

#include <optional>
#include <string>

namespace korvane {

class NotificationMirror {
public:
    virtual ~NotificationMirror() = default;

    // Marks the history record of that mirrored banner read.
    virtual void markRead(const std::string& bannerID) = 0;
    // After a press on a mirrored banner: unless the press reached the banner, opens `appURL`
    // (the program that sent it); nothing without a URL.
    virtual void openApp(bool pressSucceeded, const std::optional<std::string>& appURL) = 0;
};

}  // namespace korvane
