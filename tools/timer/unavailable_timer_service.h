#pragma once

// UnavailableTimerService: the program's timer until its service is built: no countdown ever runs,
// so it never rings or posts a notification. It records nothing. Main thread.

#include "tools/timer/timer_service.h"

namespace korvane {

class UnavailableTimerService final : public TimerService {
public:
    void start(double) override {}
    void add(double) override {}
    void toggle() override {}
    void pause() override {}
    void resume() override {}
    void cancel() override {}
    void stopRinging() override {}
    void persist() override {}
    void removeDeliveredNotification() override {}
    bool isScreenLocked() override { return false; }
    double remaining() const override { return 0; }
    double fractionRemaining() const override { return 0; }
};

}  // namespace korvane
