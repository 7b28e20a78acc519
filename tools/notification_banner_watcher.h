#pragma once

// NotificationBannerWatcher: watches the notification banners other programs show, so that the
// island can mirror them, and acts on a mirrored banner. On X11 banners are only observed (the
// Notify calls on the session bus): they can be neither pressed nor held back, so there `press`
// answers false and `release` does nothing. The notices subsystem provides the implementation;
// callers take the watcher by reference, so tests use the sim in testing/.
//
// Main thread: called there; `press` answers there, exactly once.

#include <functional>
#include <string>

namespace korvane {

class NotificationBannerWatcher {
public:
    virtual ~NotificationBannerWatcher() = default;

    // Presses the banner as the user would; false at once when the watcher is not running.
    virtual void press(const std::string& bannerID, std::function<void(bool)> completion) = 0;
    // Gives the banner back to the desktop to show as usual; does not wait.
    virtual void release(const std::string& bannerID) = 0;
};

}  // namespace korvane
