#pragma once

// The island's assistant surfaces in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandAssistantStrip-<phase>" (the compact island with the assistant's strip, its
// recording dot bright and dim) and "IslandAssistantPeek-<edge>" (the assistant's peek at the top
// edge for a named meeting with the microphone off, and at the bottom edge for live answers) and
// "IslandAssistantButton-<case>" (the open island's band with the assistant's button and its
// menu open: nothing listening, meeting notes listening, and live answers at the bottom edge).
void registerIslandAssistantViews(ViewRegistry& registry);

}  // namespace korvane::app
