#pragma once

// HapticFeedbackUnavailable: Linux desktops offer no common service for tactile pulses of a
// trackpad, so none can be felt and a pulse asked for does nothing.

#include "platform/input/haptic_feedback.h"

namespace korvane::platform {

class HapticFeedbackUnavailable final : public HapticFeedback {
public:
    bool canPerform() const override { return false; }
    void performLevelChange() override {}
};

}  // namespace korvane::platform
