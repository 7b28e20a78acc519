#pragma once

// NotificationMonitorSim: a notification monitor for tests. `refuses` makes start() fail; send()
// hands a notification to the handler while it is started. One thread.

#include "platform/system/notification_monitor.h"

namespace korvane::platform {

class NotificationMonitorSim final : public NotificationMonitor {
public:
    bool start(std::function<void(const SentNotification&)> handler) override {
        ++starts;
        if (refuses)
            return false;
        handler_ = std::move(handler);
        return true;
    }
    void stop() override { handler_ = nullptr; }

    bool started() const { return static_cast<bool>(handler_); }
    void send(const SentNotification& notification) {
        if (handler_)
            handler_(notification);
    }

    bool refuses = false;
    int starts = 0;

private:
    std::function<void(const SentNotification&)> handler_;
};

}  // namespace korvane::platform
