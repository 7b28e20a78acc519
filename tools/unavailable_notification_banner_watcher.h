#pragma once

// UnavailableNotificationBannerWatcher: the program's banner watcher until it follows the session
// bus: no banner is mirrored, and pressing one answers false. It records nothing. Main thread.

#include <functional>
#include <string>

#include "tools/notification_banner_watcher.h"

namespace korvane {

class UnavailableNotificationBannerWatcher final : public NotificationBannerWatcher {
public:
    void press(const std::string&, std::function<void(bool)> completion) override {
        completion(false);
    }
    void release(const std::string&) override {}
};

}  // namespace korvane
