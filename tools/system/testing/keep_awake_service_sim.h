#pragma once

// KeepAwakeServiceSim: a KeepAwakeService for tests. `start` answers `startAnswer` and, when
// true, publishes a session begun at `now`; `keepsActive` follows `staysActive` and
// `accessibilityGranted` on start and update. Records every call.

#include <vector>

#include "tools/system/keep_awake_service.h"

namespace korvane::testing {

class KeepAwakeServiceSim final : public KeepAwakeService {
public:
    bool start(KeepAwakeDuration duration) override {
        started.push_back(duration);
        if (!startAnswer) {
            stop();
            return false;
        }
        session.set(keepAwakeSession(duration, now));
        update();
        return true;
    }
    void stop() override {
        ++stops;
        session.set(std::nullopt);
        keepsActive.set(false);
    }
    void update() override {
        ++updates;
        keepsActive.set(isActive() && staysActive.get() && accessibilityGranted);
    }

    std::vector<KeepAwakeDuration> started;
    int stops = 0;
    int updates = 0;
    bool startAnswer = true;
    bool accessibilityGranted = true;
    WallTime now{};
};

}  // namespace korvane::testing
