#pragma once

// The island's record button and record menu in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandRecordButton-<status>" (the open island's tools with the record button idle,
// counting down, recording, paused and saving) and "IslandRecordMenu-<edge>" (the record menu
// open under the button at the top edge and over it at the bottom edge, the microphone on),
// "IslandRecordingCard-<state>" (the recording card under the button while recording, paused,
// and with a saved recording, a failure and a GIF), "IslandRecordingContent-<state>" (the card's
// content while saving and asking to discard) and "IslandRecordingStrip-recording".
void registerIslandRecordViews(ViewRegistry& registry);

}  // namespace korvane::app
