#pragma once

// UnavailableIslandAssistantGlance: the glance of an island view made without the assistant (a
// view shown alone): no mode is listening and no meeting is being captured. It records nothing.
// Main thread.

#include "assistant/coordinator/island_assistant_glance.h"

namespace korvane {

class UnavailableIslandAssistantGlance final : public IslandAssistantGlance {
public:
    void startObserving() override {}
};

}  // namespace korvane
