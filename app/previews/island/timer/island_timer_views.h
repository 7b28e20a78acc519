#pragma once

// The island's timer views in the view registry: the Timer page, the band's timer button, the
// strip, the alert peek and the alert card.

#include "app/view_registry/view_registry.h"

namespace korvane::app {

// Adds "IslandTimerPage-<state>" (the open island on the Timer page: idle with two recent lengths,
// running 1:30:00 with an hour and more left, paused, finished and ringing), "IslandTimerButton-
// <state>" (the open island's tools on another page: off, running, paused), "IslandTimerStrip-
// <state>" (the compact strip running and paused), "IslandTimerAlertPeek" (the folded island's
// peek of a finished countdown) and "IslandTimerAlertCard" (the open island on another page with
// the card beside the timer button).
void registerIslandTimerViews(ViewRegistry& registry);

}  // namespace korvane::app
