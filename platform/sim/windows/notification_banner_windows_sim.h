#pragma once

// NotificationBannerWindowsSim: the desktop's banner windows in memory: a test shows and takes
// them away (`show`), reads whether they are hidden, and sets what the desktop lets it reach.
// Main thread.

#include <functional>
#include <map>

#include "platform/windows/notification_banner_windows.h"

namespace korvane::platform {

class NotificationBannerWindowsSim final : public NotificationBannerWindows {
public:
    explicit NotificationBannerWindowsSim(Reach reach = Reach::windows) : reach_(reach) {}

    Reach reach() const override { return reach_; }
    void setHidden(bool hidden) override {
        if (reach_ == Reach::windows)
            this->hidden = hidden;
    }
    Subscription observe(std::function<void(bool)> changed) override {
        const int id = next_++;
        observers_[id] = std::move(changed);
        return Subscription([this, id] { observers_.erase(id); });
    }
    // The server shows a banner window, or its last one goes.
    void show(bool shown) {
        auto observers = observers_;
        for (auto& [id, changed] : observers)
            changed(shown);
    }

    bool hidden = false;

private:
    Reach reach_;
    std::map<int, std::function<void(bool)>> observers_;
    int next_ = 0;
};

}  // namespace korvane::platform
