#pragma once

// UnavailableIslandAssistantGlance: the island's glance at the assistant until it follows the
// assistant's capture: no mode is listening and no meeting is being captured. It records nothing.
// Main thread.

#include "assistant/island_assistant_glance.h"

namespace korvane {

class UnavailableIslandAssistantGlance final : public IslandAssistantGlance {
public:
    void start() override {}
};

}  // namespace korvane
