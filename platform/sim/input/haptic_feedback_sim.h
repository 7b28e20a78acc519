#pragma once

// HapticFeedbackSim: counts the pulses asked of it and, like the desktop's adapter, answers that
// none can be felt. Deterministic.

#include "platform/input/haptic_feedback.h"

namespace korvane::platform {

class HapticFeedbackSim final : public HapticFeedback {
public:
    bool canPerform() const override { return false; }
    void performLevelChange() override { ++levelChanges; }

    int levelChanges = 0;
};

}  // namespace korvane::platform
