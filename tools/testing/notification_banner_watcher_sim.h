#pragma once

// NotificationBannerWatcherSim: a NotificationBannerWatcher for tests that records pressed and
// released banners and answers presses with `pressAnswer`, at once.

#include <vector>

#include "tools/notification_banner_watcher.h"

namespace korvane::testing {

class NotificationBannerWatcherSim final : public NotificationBannerWatcher {
public:
    void press(const std::string& bannerID, std::function<void(bool)> completion) override {
        pressed.push_back(bannerID);
        completion(pressAnswer);
    }
    void release(const std::string& bannerID) override { released.push_back(bannerID); }

    std::vector<std::string> pressed;
    std::vector<std::string> released;
    bool pressAnswer = false;
};

}  // namespace korvane::testing
