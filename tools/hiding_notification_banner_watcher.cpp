#include "tools/hiding_notification_banner_watcher.h"

#include <algorithm>

#include "platform/windows/notification_banner_windows.h"

namespace korvane {

HidingNotificationBannerWatcher::HidingNotificationBannerWatcher(
    platform::NotificationBannerWindows& windows)
    : windows_(windows) {
    shown_ = windows_.observe([this](bool shown) {
        if (shown)
            return;
        // The desktop shows none: the banners met so far are all gone.
        met_.clear();
        decide();
    });
}

HidingNotificationBannerWatcher::~HidingNotificationBannerWatcher() {
    windows_.setHidden(false);
}

void HidingNotificationBannerWatcher::press(const std::string&,
                                            std::function<void(bool)> completion) {
    completion(false);
}

void HidingNotificationBannerWatcher::met(const std::string& bannerID, bool taken) {
    met_[bannerID] = taken;
    decide();
}

void HidingNotificationBannerWatcher::release(const std::string& bannerID) {
    if (const auto found = met_.find(bannerID); found != met_.end()) {
        found->second = false;
        decide();
    }
}

void HidingNotificationBannerWatcher::releaseAll() {
    met_.clear();
    decide();
}

void HidingNotificationBannerWatcher::decide() {
    const bool allTaken = !met_.empty() && std::all_of(met_.begin(), met_.end(),
                                                       [](const auto& m) { return m.second; });
    windows_.setHidden(allTaken);
}

}  // namespace korvane
