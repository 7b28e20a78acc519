#pragma once

// KeepAwakePowerSim: a keep-awake hold for tests. hold() answers `holdAnswer`; counts the holds
// taken (a hold while held is not a new one) and the releases. One thread.

#include <string>

#include "platform/display/keep_awake_power.h"

namespace korvane::platform {

class KeepAwakePowerSim final : public KeepAwakePower {
public:
    bool hold(const std::string& reason) override {
        if (!holdAnswer)
            return false;
        if (!held)
            ++holds;
        held = true;
        lastReason = reason;
        return true;
    }
    void release() override {
        if (held)
            ++releases;
        held = false;
    }

    bool holdAnswer = true;
    bool held = false;
    int holds = 0;
    int releases = 0;
    std::string lastReason;
};

}  // namespace korvane::platform
