#pragma once

// UnavailableNotificationBannerWatcher: a banner watcher that reaches no banner (the pictures of
// the views): pressing one answers false, and nothing is held back. It records nothing. Main
// thread.

#include <functional>
#include <string>

#include "tools/notification_banner_watcher.h"

namespace korvane {

class UnavailableNotificationBannerWatcher final : public NotificationBannerWatcher {
public:
    void press(const std::string&, std::function<void(bool)> completion) override {
        completion(false);
    }
    void met(const std::string&, bool) override {}
    void release(const std::string&) override {}
    void releaseAll() override {}
};

}  // namespace korvane
