#pragma once

// The island's Quick Controls page in the view registry: ready, with the languages of a new
// install, with Cleanup unable to run, with Translate Dictation off, and each of its choosers open (the 29 translation targets, the spoken
// languages scrolling, the speech models, the engines).

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandQuickControlsPage-ready", "-defaults", "-cleanup-unavailable", "-translate-off",
// "-targets", "-spoken-languages", "-speech-models" and "-engines".
void registerIslandQuickControlsViews(ViewRegistry& registry);

}  // namespace korvane::app
