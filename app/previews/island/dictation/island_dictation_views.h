#pragma once

// The island's dictation surfaces in the view registry.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandDictationStrip-<case>" (the compact island with the dictation's strip: recording,
// muted, a selection edit and a translation in the wide strip, processing with the globe and the
// sparkles, done), "IslandDictationPeek-<case>" (the peek while recording at the top and the
// bottom edge, processing an edit, done) and "IslandDictateButton-<case>" (the open island's
// tool row with the Dictate button idle, on Quick Controls, recording and processing).
void registerIslandDictationViews(ViewRegistry& registry);

}  // namespace korvane::app
