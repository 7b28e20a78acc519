#pragma once

// WallClockChangesSim: tells its observers of a change when a test says so. One thread.

#include <memory>
#include <vector>

#include "platform/system/wall_clock_changes.h"

namespace korvane::platform {

class WallClockChangesSim final : public WallClockChanges {
public:
    Subscription observe(std::function<void()> changed) override {
        auto callback = std::make_shared<std::function<void()>>(std::move(changed));
        observers_.push_back(callback);
        return Subscription([this, weak = std::weak_ptr(callback)] {
            std::erase_if(observers_, [&](const auto& held) { return held == weak.lock(); });
        });
    }

    void change() {
        const auto observers = observers_;
        for (const auto& observer : observers)
            (*observer)();
    }

private:
    std::vector<std::shared_ptr<std::function<void()>>> observers_;
};

}  // namespace korvane::platform
