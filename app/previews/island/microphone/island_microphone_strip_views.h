#pragma once

// The island's muted-microphone strip in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandMicrophoneStrip-<look>": the compact strip while every microphone is muted, with no
// application listening and with two (the first one's icon shows); and "IslandMicrophonePeek-top"
// and "-bottom": its peek at either edge, naming who hears silence.
void registerIslandMicrophoneStripViews(ViewRegistry& registry);

}  // namespace korvane::app
