#pragma once

// UnavailableStopwatchService: the program's stopwatch until its service is built: the stopwatch
// stays at rest and toggling does nothing. It records nothing. Main thread.

#include "tools/stopwatch/stopwatch_service.h"

namespace korvane {

class UnavailableStopwatchService final : public StopwatchService {
public:
    void toggle() override {}
    void refreshTickAnchor() override {}
    double tick() const override { return 0; }
};

}  // namespace korvane
