#pragma once

// NotificationBannerWatcherSim: a NotificationBannerWatcher for tests that records the banners met
// (taken or left), pressed and released, and answers presses with `pressAnswer`, at once.

#include <vector>

#include "tools/notification_banner_watcher.h"

namespace korvane::testing {

class NotificationBannerWatcherSim final : public NotificationBannerWatcher {
public:
    void press(const std::string& bannerID, std::function<void(bool)> completion) override {
        pressed.push_back(bannerID);
        completion(pressAnswer);
    }
    void met(const std::string& bannerID, bool taken) override {
        (taken ? taken_ : left).push_back(bannerID);
    }
    void release(const std::string& bannerID) override { released.push_back(bannerID); }
    void releaseAll() override { ++releasedAll; }

    std::vector<std::string> pressed;
    // The banners met that the island took, and those it left to the desktop.
    std::vector<std::string> taken_;
    std::vector<std::string> left;
    int releasedAll = 0;
    std::vector<std::string> released;
    bool pressAnswer = false;
};

}  // namespace korvane::testing
