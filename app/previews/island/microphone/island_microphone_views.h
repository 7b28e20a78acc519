#pragma once

// The island's Microphone page and tool button in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandMicrophonePage-<state>": no input and nobody listening, two inputs and one
// listener, three inputs (scrolling) and four listeners while muted, the same unmuted; and
// "IslandMicrophoneButton-looks": the button at rest, on its page and muted; and
// "IslandMicrophoneStrip-24pt" and "-40pt": the muted strip alone at either height.
void registerIslandMicrophoneViews(ViewRegistry& registry);

}  // namespace korvane::app
