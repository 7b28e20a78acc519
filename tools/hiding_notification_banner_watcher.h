#pragma once

// HidingNotificationBannerWatcher: the program's banner watcher over the desktop's banner windows
// (NotificationBannerWindows). It keeps the notifications met since the desktop last showed no
// banner at all, each taken by the island or left to the desktop, and keeps the banner windows out
// of sight exactly while every one of them is taken: a banner the island does not show (an app
// that stays in the corner, an alert that waits for its answer, one the island declined) shows,
// and with it any other banner of the same window. Once the desktop shows no banner the count
// starts afresh. Banners cannot be pressed: `press` answers false, and the sender opens instead.
//
// Main thread; the banner windows outlive the watcher.

#include <functional>
#include <map>
#include <string>

#include "core/observable.h"
#include "tools/notification_banner_watcher.h"

namespace korvane {

namespace platform {
class NotificationBannerWindows;
}

class HidingNotificationBannerWatcher final : public NotificationBannerWatcher {
public:
    explicit HidingNotificationBannerWatcher(platform::NotificationBannerWindows& windows);
    ~HidingNotificationBannerWatcher() override;

    void press(const std::string& bannerID, std::function<void(bool)> completion) override;
    void met(const std::string& bannerID, bool taken) override;
    void release(const std::string& bannerID) override;
    void releaseAll() override;

private:
    void decide();

    platform::NotificationBannerWindows& windows_;
    // By banner: whether the island took it.
    std::map<std::string, bool> met_;
    Subscription shown_;
};

}  // namespace korvane
