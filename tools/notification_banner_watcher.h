#pragma once

// NotificationBannerWatcher: the desktop's own banners of other programs' notifications, which
// the island mirrors: it keeps them out of sight while the island shows its copies, gives them
// back when it does not, and acts on a mirrored banner. On X11 the notifications are heard on the
// session bus and their banners are the notification server's windows, which cannot be pressed:
// there `press` answers false. The notices subsystem provides the implementation; callers take
// the watcher by reference, so tests use the sim in testing/.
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
    // A notification arrived: `taken` when the island shows its copy instead of the desktop's
    // banner (false: the desktop shows its banner as usual).
    virtual void met(const std::string& bannerID, bool taken) = 0;
    // Gives the banner back to the desktop to show as usual; does not wait.
    virtual void release(const std::string& bannerID) = 0;
    // Gives every banner back (mirroring stopped).
    virtual void releaseAll() = 0;
};

}  // namespace korvane
