#pragma once

// The island's Microphone page and tool button in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandMicrophonePage-<state>": no input and nobody listening, two inputs and one
// listener, three inputs (scrolling) and four listeners while muted, the same unmuted; and
// "IslandMicrophoneButton-looks": the button at rest, on its page and muted.
void registerIslandMicrophoneViews(ViewRegistry& registry);

}  // namespace korvane::app
